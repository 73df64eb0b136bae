/*
 * Undoes the exclusive-or in two ways: in place on bytes that the caller has already read, or
 * through a `BundleStream` behind the reader that `Bundle::Open` gets.
 */
#include "core/resources/FileStreamDecryption.h"

#include <memory>
#include <mutex>

#include "core/resources/BundleStream.h"
#include "core/resources/FileStreamEncryption.h"
#include "engine/base/Error.h"

namespace Core {

void FileStreamDecryption::Descramble(const DecryptFileInfo&, std::uint64_t, std::span<char> bytes) const {
    Scramble(bytes, _key);
}

Bundle FileStreamDecryption::LoadAssetBundle(const DecryptFileInfo& file) const {
    struct Shared {
        Shared(const Path& path, std::uint8_t key) : Stream(path, key) {}

        std::mutex Lock;
        BundleStream Stream;
    };
    // The bundle reads its entries from whichever thread loads them; they take turns on the one stream.
    auto shared = std::make_shared<Shared>(file.FileLoadPath, _key);
    const std::uint64_t length = shared->Stream.Length();
    Bundle::ReadAt read = [shared, path = file.FileLoadPath](std::uint64_t position, std::size_t size) {
        // Held over the seek and all the chunks, since the stream has a single position that
        // another thread's seek would move.
        const std::lock_guard lock(shared->Lock);
        Bytes bytes(size, '\0');
        shared->Stream.Seek(position);
        std::size_t done = 0;
        // Reads 2500 bytes as 1024, 1024 and 452; a chunk that comes back short is followed by
        // another read from where it stopped.
        while (done < size) {
            const std::size_t chunk = std::min(ManagedReadBufferSize, size - done);
            const std::size_t got = shared->Stream.Read(std::span(bytes).subspan(done, chunk));
            // Nothing read means the end of the file; without this the loop would never finish.
            if (got == 0) throw Error("the bundle {} ends before byte {}", path.string(), position + size);
            done += got;
        }
        return bytes;
    };
    return Bundle::Open(std::move(read), length);
}

Task<Bundle> FileStreamDecryption::LoadAssetBundleAsync(DecryptFileInfo file) const {
    co_return LoadAssetBundle(file);
}

}  // namespace Core
