#include "bake/Hash.h"

#include <array>
#include <cstdint>

#include <openssl/evp.h>

#include "engine/base/Error.h"

namespace Bake {

struct Hash::State {
    struct Free {
        void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
    };
    std::unique_ptr<EVP_MD_CTX, Free> Context{EVP_MD_CTX_new()};
};

Hash::Hash() : _state(std::make_unique<State>()) {
    if (!_state->Context || EVP_DigestInit_ex(_state->Context.get(), EVP_sha256(), nullptr) != 1) {
        throw Engine::Error("SHA-256 is not available");
    }
}

Hash::~Hash() = default;
Hash::Hash(Hash&&) noexcept = default;
Hash& Hash::operator=(Hash&&) noexcept = default;

Hash& Hash::Add(std::string_view piece) {
    const auto length = static_cast<std::uint64_t>(piece.size());
    std::array<unsigned char, 8> frame{};
    for (std::size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<unsigned char>(length >> (8 * i));
    EVP_DigestUpdate(_state->Context.get(), frame.data(), frame.size());
    EVP_DigestUpdate(_state->Context.get(), piece.data(), piece.size());
    return *this;
}

std::string Hash::Hex() {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    EVP_DigestFinal_ex(_state->Context.get(), digest.data(), &size);
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(size * 2);
    for (unsigned i = 0; i < size; ++i) {
        hex += digits[digest[i] >> 4];
        hex += digits[digest[i] & 15];
    }
    return hex;
}

std::string Hash::Of(std::string_view content) {
    return Hash().Add(content).Hex();
}

}  // namespace Bake
