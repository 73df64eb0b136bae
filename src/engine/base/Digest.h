/// Checksums of content: SHA-256 to tell whether a file is the one expected, CRC-32 where a format asks for it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Files.h"

namespace Engine {

/// Takes the content in pieces, so that a download can be hashed as it arrives. Any thread; one at a time.
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(Sha256&&) noexcept;
    Sha256& operator=(Sha256&&) noexcept;

    void Add(BytesView content);
    /// The digest in lower-case hex. The hash starts again afterwards.
    std::string FinishHex();

    static std::string Hex(BytesView content);
    /// Reads the file in pieces. Throws an `Error` naming it when it cannot be read.
    static std::string HexOfFile(const Path& file);

private:
    struct State;
    std::unique_ptr<State> _state;
};

std::uint32_t Crc32(BytesView content);

}  // namespace Engine
