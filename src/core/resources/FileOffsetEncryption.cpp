/*
 * Stores each marked bundle behind 32 zero bytes, so that 100 bytes of content become a file of
 * 132.
 */
#include "core/resources/FileOffsetEncryption.h"

#include "core/resources/FileStreamEncryption.h"

namespace Core {

std::optional<Bytes> FileOffsetEncryption::Encrypt(const EncryptFileInfo& file) const {
    if (!IsScrambledBundle(file.BundleName)) return std::nullopt;
    Bytes stored(BundleHeaderLength, '\0');
    stored.append(file.Content);
    return stored;
}

}  // namespace Core
