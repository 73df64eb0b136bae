/// A read-only stream over one stored audio bundle that hands out the bundle's own bytes: every read is descrambled
/// as it arrives, so no plain copy of the bundle is ever written anywhere.
#pragma once

#include <cstdint>
#include <fstream>
#include <span>

#include "core/Core.h"
#include "engine/base/Files.h"

namespace Core {

class BundleStream {
public:
    /// Throws an `Error` naming the file when it cannot be opened.
    BundleStream(const Path& file, std::uint8_t key);

    /// Fills as much of `into` as the file still holds, descrambled, and says how many bytes that was; 0 at the end.
    /// Bytes of `into` past those are left as they were.
    std::size_t Read(std::span<char> into);
    void Seek(std::uint64_t position);
    std::uint64_t Position();
    std::uint64_t Length() const { return _length; }

private:
    std::ifstream _file;
    std::uint64_t _length = 0;
    std::uint8_t _key;
};

}  // namespace Core
