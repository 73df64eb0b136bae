/// Reads a configuration table's bytes front to back: compact integers, flags, texts, and the counts of lists and
/// maps. Every read past the end throws a `SerializationException`; nothing is read out of bounds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "game/Code.h"

namespace Code {

/// What a table that cannot be read throws: cut short, damaged, or a key given twice.
class SerializationException : public Engine::Error {
public:
    using Engine::Error::Error;
};

class ByteBuf {
public:
    ByteBuf() = default;
    explicit ByteBuf(Engine::Bytes content) : _content(std::move(content)) {}

    std::size_t Position() const { return _position; }
    std::size_t Remaining() const { return _content.size() - _position; }

    /// The 32-bit pattern of a compact integer: 1 to 5 bytes, big-endian, the first byte telling how many follow.
    std::uint32_t ReadCompactUint();
    /// A compact integer taken as a signed two's-complement value.
    int ReadInt() { return static_cast<int>(ReadCompactUint()); }
    /// The row count of a table, or a count that `ReadListCount` limits.
    int ReadSize() { return ReadInt(); }
    /// The number of elements to read for a list or map: its count, no more than the bytes that remain (each
    /// element takes at least one), and none for a negative count.
    std::size_t ReadListCount();
    /// One byte: 0 is false, anything else true.
    bool ReadBool();
    /// A compact length, then that many bytes of UTF-8; a length of 0 or below is the empty text.
    std::string ReadString();

    /// A list: its count (see `ReadListCount`), then that many elements, each read by `read(*this)`.
    template <class Read>
    auto ReadList(Read read) {
        std::vector<decltype(read(*this))> list;
        const std::size_t count = ReadListCount();
        list.reserve(count);
        for (std::size_t i = 0; i < count; ++i) list.push_back(read(*this));
        return list;
    }

    /// A map: its count, then that many keys, each followed by its value. Throws for a key given twice.
    template <class Map, class ReadKey, class ReadValue>
    Map ReadMap(ReadKey readKey, ReadValue readValue) {
        Map map;
        const std::size_t count = ReadListCount();
        map.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            auto key = readKey(*this);
            auto value = readValue(*this);
            if (!map.try_emplace(key, std::move(value)).second) {
                throw SerializationException("the key {} occurs twice in one map", key);
            }
        }
        return map;
    }

private:
    /// Throws unless `count` more bytes remain.
    void Need(std::size_t count, const char* what) const;
    std::uint8_t Byte() { return static_cast<std::uint8_t>(_content[_position++]); }

    Engine::Bytes _content;
    std::size_t _position = 0;
};

}  // namespace Code
