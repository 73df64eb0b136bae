/// What a package asks of the program: how to read scrambled bundles, which files ship inside the program, and
/// where the content server keeps a file; and what the build asks: which bundles to scramble, and how.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/base/Files.h"

namespace Engine {

/// A stored bundle that the manifest marks as scrambled.
struct DecryptFileInfo {
    std::string BundleName;
    /// Where it lies; empty when it is held in memory.
    Path FileLoadPath;
    /// The CRC-32 of the file as stored.
    std::uint32_t FileLoadCrc = 0;
};

class DecryptionServices {
public:
    virtual ~DecryptionServices() = default;
    /// Turns bytes read from the stored file back into the bundle's own, in place. `position` is where they begin
    /// in the file. Loading threads call it too, so it must keep no state of its own.
    virtual void Descramble(const DecryptFileInfo& file, std::uint64_t position, std::span<char> bytes) const = 0;
};

struct EncryptFileInfo {
    std::string BundleName;
    BytesView Content;
};

class EncryptionServices {
public:
    virtual ~EncryptionServices() = default;
    /// The bundle as it is to be stored, or nothing to store it as it is.
    virtual std::optional<Bytes> Encrypt(const EncryptFileInfo& file) const = 0;
};

/// Answers whether a file of the package ships inside the program, so that it need not be downloaded.
class BuildinQueryServices {
public:
    virtual ~BuildinQueryServices() = default;
    /// `fileCrc` is the CRC-32 of the stored file in decimal.
    virtual bool Query(const std::string& packageName, const std::string& fileName,
                       const std::string& fileCrc) const = 0;
};

/// The content server's addresses of a file of the package: the main one and the one tried when that fails.
class RemoteServices {
public:
    virtual ~RemoteServices() = default;
    virtual std::string GetRemoteMainURL(const std::string& fileName) const = 0;
    virtual std::string GetRemoteFallbackURL(const std::string& fileName) const = 0;
};

}  // namespace Engine
