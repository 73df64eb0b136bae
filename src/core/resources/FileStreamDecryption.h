/// The game's side of the audio bundles' scrambling: the package hands it what it reads of a bundle that its
/// manifest marks as scrambled, and gets the bundle's own bytes back. Keeps nothing but the key, so any loading
/// thread may use it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/Core.h"
#include "engine/async/Task.h"
#include "engine/package/Bundle.h"
#include "engine/package/PackageServices.h"

namespace Core {

class FileStreamDecryption final : public DecryptionServices {
public:
    /// The most that one read of `LoadAssetBundle` takes from the file.
    static constexpr std::size_t ManagedReadBufferSize = 1024;

    explicit FileStreamDecryption(std::uint8_t key) : _key(key) {}

    /// The scrambling has no header and depends on no position, so the bytes keep their places.
    void Descramble(const DecryptFileInfo& file, std::uint64_t position, std::span<char> bytes) const override;

    /// Opens the stored bundle through a `BundleStream`, which the bundle then owns. Throws an `Error` for a file
    /// that is missing or that is not a bundle once descrambled (as when it was baked with another key).
    Bundle LoadAssetBundle(const DecryptFileInfo& file) const;
    /// The same as a task, for callers that await their loads: the bundle's index is read when it is first awaited.
    Task<Bundle> LoadAssetBundleAsync(DecryptFileInfo file) const;

    static std::size_t GetManagedReadBufferSize() { return ManagedReadBufferSize; }

private:
    std::uint8_t _key;
};

}  // namespace Core
