/*
 * Computes SHA-256 through OpenSSL and CRC-32 through zlib. A `Sha256` is ready for content from
 * its construction and again after each `FinishHex`, so one object can hash several contents in
 * turn.
 */
#include "engine/base/Digest.h"

#include <array>
#include <fstream>

#include <openssl/evp.h>
#include <zlib.h>

#include "engine/base/Error.h"

namespace Engine {

struct Sha256::State {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> Context{EVP_MD_CTX_new(), &EVP_MD_CTX_free};

    void Restart() {
        // A context that could not be allocated ends in the same error as a failed start.
        if (!Context || EVP_DigestInit_ex(Context.get(), EVP_sha256(), nullptr) != 1) {
            throw Error("SHA-256 is not available");
        }
    }
};

Sha256::Sha256() : _state(std::make_unique<State>()) {
    _state->Restart();
}

// Defaulted here, where `State` is complete, as `unique_ptr` needs to delete it. A moved-from hash
// has no state and may only be assigned to or destroyed.
Sha256::~Sha256() = default;
Sha256::Sha256(Sha256&&) noexcept = default;
Sha256& Sha256::operator=(Sha256&&) noexcept = default;

void Sha256::Add(BytesView content) {
    if (EVP_DigestUpdate(_state->Context.get(), content.data(), content.size()) != 1) throw Error("SHA-256 failed");
}

std::string Sha256::FinishHex() {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    if (EVP_DigestFinal_ex(_state->Context.get(), digest.data(), &size) != 1) throw Error("SHA-256 failed");
    // OpenSSL takes no more data after the final step until the context is initialised again.
    _state->Restart();
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(size * 2);
    for (unsigned i = 0; i < size; ++i) {
        // High half first: the byte 0xAF becomes "af".
        hex += digits[digest[i] >> 4];
        hex += digits[digest[i] & 15];
    }
    return hex;
}

std::string Sha256::Hex(BytesView content) {
    Sha256 hash;
    hash.Add(content);
    return hash.FinishHex();
}

std::string Sha256::HexOfFile(const Path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Error("cannot read {}", file.string());
    Sha256 hash;
    std::array<char, 64 * 1024> buffer{};
    // The last read comes up short and ends the loop, but its bytes still count: 70,000 bytes
    // arrive as 65,536 and 4,464. Only `bad` then tells a read error from the end of the file.
    while (in) {
        in.read(buffer.data(), buffer.size());
        hash.Add(BytesView(buffer.data(), static_cast<std::size_t>(in.gcount())));
    }
    if (in.bad()) throw Error("cannot read {}", file.string());
    return hash.FinishHex();
}

std::uint32_t Crc32(BytesView content) {
    // This starting value is also the result for empty content.
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes at most 4 GiB a call.
    while (!content.empty()) {
        const std::size_t piece = std::min<std::size_t>(content.size(), 1U << 30);
        crc = crc32(crc, reinterpret_cast<const Bytef*>(content.data()), static_cast<uInt>(piece));
        content.remove_prefix(piece);
    }
    return static_cast<std::uint32_t>(crc);
}

}  // namespace Engine
