/// The build's side of the other scheme for audio bundles: the bundle is stored behind a block of zero bytes, so
/// that a tool that looks for a bundle at the start of the file finds none. `FileOffsetDecryption` reads it back.
#pragma once

#include <cstdint>

#include "core/Core.h"
#include "engine/package/PackageServices.h"

namespace Core {

/// Bytes of zeros before the bundle.
inline constexpr std::uint64_t BundleHeaderLength = 32;

class FileOffsetEncryption final : public EncryptionServices {
public:
    /// Nothing for a bundle that is stored as it is; the same bundles as `FileStreamEncryption` are changed.
    std::optional<Bytes> Encrypt(const EncryptFileInfo& file) const override;
};

}  // namespace Core
