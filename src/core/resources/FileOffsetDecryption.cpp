/*
 * Opens a stored bundle by giving `Bundle::Open` a reader that shifts each position past the
 * header, along with the length that remains behind it. The task form runs the same load inside a
 * coroutine.
 */
#include "core/resources/FileOffsetDecryption.h"

#include <fstream>
#include <memory>
#include <mutex>

#include "engine/base/Error.h"

namespace Core {

Bundle FileOffsetDecryption::LoadAssetBundle(const DecryptFileInfo& file) const {
    struct Shared {
        explicit Shared(const Path& path) : Stream(path, std::ios::binary) {}

        std::mutex Lock;
        std::ifstream Stream;
    };
    // Copies of the reader share this one stream and its lock, so the file stays open as long as
    // one of them lives.
    auto shared = std::make_shared<Shared>(file.FileLoadPath);
    if (!shared->Stream) throw Error("cannot open the bundle {}", file.FileLoadPath.string());
    std::error_code failure;
    const std::uint64_t stored = std::filesystem::file_size(file.FileLoadPath, failure);
    // Keeps the unsigned subtraction below from wrapping: a file of 32 bytes passes with length 0,
    // one of 31 throws.
    if (failure || stored < GetFileOffset()) {
        throw Error("the bundle {} is shorter than its header", file.FileLoadPath.string());
    }
    Bundle::ReadAt read = [shared, path = file.FileLoadPath](std::uint64_t position, std::size_t size) {
        const std::lock_guard lock(shared->Lock);
        Bytes bytes(size, '\0');
        // An earlier read past the end leaves failure bits set, and with them this read would fail
        // too.
        shared->Stream.clear();
        shared->Stream.seekg(static_cast<std::streamoff>(GetFileOffset() + position));
        shared->Stream.read(bytes.data(), static_cast<std::streamsize>(size));
        if (static_cast<std::size_t>(shared->Stream.gcount()) != size) {
            throw Error("the bundle {} ends before byte {}", path.string(), position + size);
        }
        return bytes;
    };
    return Bundle::Open(std::move(read), stored - GetFileOffset());
}

Task<Bundle> FileOffsetDecryption::LoadAssetBundleAsync(DecryptFileInfo file) const {
    co_return LoadAssetBundle(file);
}

}  // namespace Core
