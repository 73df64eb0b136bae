/// Seals save files with a password: AES-256-GCM under a key drawn from the password by PBKDF2 with a random salt,
/// so that a wrong password or a changed byte is found out and refused, never read as something else.
///
/// Sealed content: "SVAE", a version byte, the PBKDF2 rounds (4 bytes, big-endian), the salt (16), the IV (12),
/// the encrypted content and the tag (16). Everything before the encrypted content is authenticated with it.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "engine/base/Files.h"

namespace Engine {

class SaveCipher {
public:
    static constexpr std::uint32_t Rounds = 100'000;

    /// A fresh IV each time. The salt, and with it the key, is drawn once per password and cipher, since drawing
    /// the key is the slow part.
    Bytes Seal(BytesView content, const std::string& password);
    /// Throws an `Error` for content that was not sealed, was sealed with another password or was changed since.
    Bytes Open(BytesView sealed, const std::string& password);

    /// Whether the content starts as sealed content does.
    static bool LooksSealed(BytesView content);

private:
    using Salt = std::array<unsigned char, 16>;
    using Key = std::array<unsigned char, 32>;

    const Key& KeyFor(const std::string& password, const Salt& salt, std::uint32_t rounds);

    /// Keys already drawn, by password, salt and rounds: opening a file and sealing it again draws none anew.
    std::map<std::tuple<std::string, Salt, std::uint32_t>, Key> _keys;
    std::map<std::string, Salt> _sealingSalts;
};

}  // namespace Engine
