/// Writes the binary form of a configuration table: compact big-endian integers, flags, texts with their length
/// in front, and counts. The game reads it with its own reader; the two are kept apart on purpose, and each is
/// tested against bytes written out by hand.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/Files.h"

namespace Bake {

class TableWriter {
public:
    /// 1 byte below 0x80, 2 below 0x4000, 3 below 0x200000, 4 below 0x10000000, else 0xF0 and the four bytes.
    /// Negative numbers therefore always take five.
    TableWriter& Int(std::int32_t value);
    TableWriter& Count(std::size_t count);
    TableWriter& Bool(bool value);
    TableWriter& String(std::string_view text);
    /// What another writer wrote, as it stands.
    TableWriter& Append(const TableWriter& other);

    const Engine::Bytes& Bytes() const { return _bytes; }
    Engine::Bytes Take() { return std::move(_bytes); }

private:
    void Put(std::uint32_t byte) { _bytes.push_back(static_cast<char>(byte & 0xFF)); }

    Engine::Bytes _bytes;
};

}  // namespace Bake
