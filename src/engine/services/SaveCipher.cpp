#include "engine/services/SaveCipher.h"

#include <algorithm>
#include <limits>
#include <memory>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/base/Error.h"

namespace Engine {

namespace {

constexpr std::string_view magic = "SVAE";
constexpr unsigned char version = 1;
constexpr std::size_t roundsSize = 4;
constexpr std::size_t saltSize = 16;
constexpr std::size_t ivSize = 12;
constexpr std::size_t tagSize = 16;
constexpr std::size_t headerSize = magic.size() + 1 + roundsSize + saltSize + ivSize;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext NewContext() {
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context) throw Error("cannot make a cipher");
    return context;
}

const unsigned char* Unsigned(BytesView bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Unsigned(Bytes& bytes, std::size_t at = 0) {
    return reinterpret_cast<unsigned char*>(bytes.data() + at);
}

int Length(std::size_t size) {
    if (size > static_cast<std::size_t>(std::numeric_limits<int>::max())) throw Error("the content is too long");
    return static_cast<int>(size);
}

}  // namespace

bool SaveCipher::LooksSealed(BytesView content) {
    return content.size() >= headerSize + tagSize && content.substr(0, magic.size()) == magic &&
           static_cast<unsigned char>(content[magic.size()]) == version;
}

const SaveCipher::Key& SaveCipher::KeyFor(const std::string& password, const Salt& salt, std::uint32_t rounds) {
    const auto id = std::make_tuple(password, salt, rounds);
    if (const auto known = _keys.find(id); known != _keys.end()) return known->second;
    Key key{};
    if (PKCS5_PBKDF2_HMAC(password.data(), Length(password.size()), salt.data(), static_cast<int>(salt.size()),
                          static_cast<int>(rounds), EVP_sha256(), static_cast<int>(key.size()), key.data()) != 1) {
        throw Error("cannot draw a key from the password");
    }
    return _keys.emplace(id, key).first->second;
}

Bytes SaveCipher::Seal(BytesView content, const std::string& password) {
    // The salt and IV must be unpredictable, so they come from the system's generator, not the game's seeded one.
    auto [salt, isNew] = _sealingSalts.try_emplace(password);
    if (isNew && RAND_bytes(salt->second.data(), static_cast<int>(salt->second.size())) != 1) {
        _sealingSalts.erase(salt);
        throw Error("cannot draw a salt");
    }
    const Key& key = KeyFor(password, salt->second, Rounds);

    Bytes sealed(headerSize + content.size() + tagSize, '\0');
    std::size_t at = 0;
    sealed.replace(at, magic.size(), magic);
    at += magic.size();
    sealed[at++] = static_cast<char>(version);
    for (int shift = 24; shift >= 0; shift -= 8) sealed[at++] = static_cast<char>((Rounds >> shift) & 0xff);
    std::copy(salt->second.begin(), salt->second.end(), Unsigned(sealed, at));
    at += saltSize;
    unsigned char* iv = Unsigned(sealed, at);
    if (RAND_bytes(iv, static_cast<int>(ivSize)) != 1) throw Error("cannot draw an IV");

    const CipherContext context = NewContext();
    int written = 0;
    int finalWritten = 0;
    if (EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(ivSize), nullptr) != 1 ||
        EVP_EncryptInit_ex(context.get(), nullptr, nullptr, key.data(), iv) != 1 ||
        EVP_EncryptUpdate(context.get(), nullptr, &written, Unsigned(sealed), static_cast<int>(headerSize)) != 1 ||
        EVP_EncryptUpdate(context.get(), Unsigned(sealed, headerSize), &written, Unsigned(content),
                          Length(content.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), Unsigned(sealed, headerSize + static_cast<std::size_t>(written)),
                            &finalWritten) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(tagSize),
                            Unsigned(sealed, headerSize + content.size())) != 1) {
        throw Error("cannot encrypt");
    }
    return sealed;
}

Bytes SaveCipher::Open(BytesView sealed, const std::string& password) {
    if (!LooksSealed(sealed)) throw Error("the content is not encrypted, or not in a form that this program knows");
    std::size_t at = magic.size() + 1;
    std::uint32_t rounds = 0;
    for (std::size_t i = 0; i < roundsSize; ++i) rounds = (rounds << 8) | static_cast<unsigned char>(sealed[at++]);
    // Version 1 always writes the same count; trusting another would let a damaged header stall the reader.
    if (rounds != Rounds) throw Error("the encrypted content is damaged");
    Salt salt{};
    std::copy_n(Unsigned(sealed.substr(at)), saltSize, salt.begin());
    at += saltSize;
    const unsigned char* iv = Unsigned(sealed.substr(at));
    const BytesView encrypted = sealed.substr(headerSize, sealed.size() - headerSize - tagSize);
    Bytes tag(sealed.substr(sealed.size() - tagSize));
    const Key& key = KeyFor(password, salt, rounds);

    Bytes content(encrypted.size(), '\0');
    const CipherContext context = NewContext();
    int written = 0;
    if (EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(ivSize), nullptr) != 1 ||
        EVP_DecryptInit_ex(context.get(), nullptr, nullptr, key.data(), iv) != 1 ||
        EVP_DecryptUpdate(context.get(), nullptr, &written, Unsigned(sealed), static_cast<int>(headerSize)) != 1 ||
        EVP_DecryptUpdate(context.get(), Unsigned(content), &written, Unsigned(encrypted), Length(encrypted.size())) !=
            1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(tagSize), Unsigned(tag)) != 1) {
        throw Error("cannot decrypt");
    }
    int finalWritten = 0;
    if (EVP_DecryptFinal_ex(context.get(), Unsigned(content, static_cast<std::size_t>(written)), &finalWritten) != 1) {
        throw Error("the password is wrong or the encrypted content is damaged");
    }
    return content;
}

}  // namespace Engine
