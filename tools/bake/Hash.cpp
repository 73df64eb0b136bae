/*
 * Feeds each piece to SHA-256 behind its length, written as eight bytes.
 */
#include "bake/Hash.h"

#include <array>
#include <cstdint>

#include "engine/base/Digest.h"

namespace Bake {

struct Hash::State {
    Engine::Sha256 Digest;
};

Hash::Hash() : _state(std::make_unique<State>()) {}

// These are defaulted here because unique_ptr needs the complete State to destroy it.
Hash::~Hash() = default;
Hash::Hash(Hash&&) noexcept = default;
Hash& Hash::operator=(Hash&&) noexcept = default;

Hash& Hash::Add(std::string_view piece) {
    const auto length = static_cast<std::uint64_t>(piece.size());
    std::array<char, 8> frame{};
    // Low byte first on every machine: a length of 258 becomes 2, 1, then six zeros.
    for (std::size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<char>(length >> (8 * i));
    _state->Digest.Add({frame.data(), frame.size()});
    _state->Digest.Add(piece);
    return *this;
}

std::string Hash::Hex() {
    return _state->Digest.FinishHex();
}

std::string Hash::Of(std::string_view content) {
    return Hash().Add(content).Hex();
}

}  // namespace Bake
