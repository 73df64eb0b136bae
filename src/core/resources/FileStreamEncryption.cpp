/*
 * Scrambles a copy of each marked bundle, whose length stays the same.
 */
#include "core/resources/FileStreamEncryption.h"

namespace Core {

void Scramble(std::span<char> bytes, std::uint8_t key) {
    // With key 0x0F, 0x41 becomes 0x4E, and a second pass makes it 0x41 again.
    for (char& byte : bytes) byte = static_cast<char>(static_cast<std::uint8_t>(byte) ^ key);
}

std::optional<Bytes> FileStreamEncryption::Encrypt(const EncryptFileInfo& file) const {
    if (!IsScrambledBundle(file.BundleName)) return std::nullopt;
    Bytes scrambled(file.Content);
    Scramble(scrambled, _key);
    return scrambled;
}

}  // namespace Core
