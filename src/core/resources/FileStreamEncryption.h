/// The build's side of the audio bundles' scrambling: every byte of a bundle whose name holds `ScrambledBundleMark`
/// is combined with the key byte by exclusive-or. Doing it twice gives the bytes back, so the game's reading side
/// (`FileStreamDecryption`) uses the same `Scramble`.
///
/// The key is the "bundleKey" field of "ResConfigSO", which the bake and the game both read: content baked with one
/// key is readable only with that key.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/Core.h"
#include "engine/package/PackageServices.h"

namespace Core {

/// What the names of scrambled bundles hold; the test is case-sensitive.
inline constexpr std::string_view ScrambledBundleMark = "_gameres_audio";

inline bool IsScrambledBundle(std::string_view bundleName) {
    return bundleName.find(ScrambledBundleMark) != std::string_view::npos;
}

/// Scrambles or descrambles, in place.
void Scramble(std::span<char> bytes, std::uint8_t key);

class FileStreamEncryption final : public EncryptionServices {
public:
    explicit FileStreamEncryption(std::uint8_t key) : _key(key) {}

    /// Nothing for a bundle that is stored as it is.
    std::optional<Bytes> Encrypt(const EncryptFileInfo& file) const override;

private:
    std::uint8_t _key;
};

}  // namespace Core
