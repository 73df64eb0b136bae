/// The game's side of the file-offset scheme: opens a stored bundle from behind its header of zeros, reading the
/// file where it lies. Keeps nothing, so any loading thread may use it.
#pragma once

#include <cstdint>

#include "core/Core.h"
#include "core/resources/FileOffsetEncryption.h"
#include "engine/async/Task.h"
#include "engine/package/Bundle.h"
#include "engine/package/PackageServices.h"

namespace Core {

class FileOffsetDecryption final {
public:
    /// Where the bundle begins in the stored file.
    static std::uint64_t GetFileOffset() { return BundleHeaderLength; }

    /// Throws an `Error` for a file that is missing, shorter than the header, or no bundle behind it.
    Bundle LoadAssetBundle(const DecryptFileInfo& file) const;
    /// The same as a task, for callers that await their loads: the bundle's index is read when it is first awaited.
    Task<Bundle> LoadAssetBundleAsync(DecryptFileInfo file) const;
};

}  // namespace Core
