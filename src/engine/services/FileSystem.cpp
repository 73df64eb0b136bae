/*
 * Implements the file operations on POSIX calls and turns their failures into errors. Replace is
 * built only from the virtual operations, so it works with other implementations too. Its order is
 * what protects the old content: write a temporary file, sync it, rename it over the target, then
 * sync the folder.
 */
#include "engine/services/FileSystem.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "engine/base/Error.h"

namespace Engine {

namespace {

/// A file descriptor that closes itself.
class Descriptor {
public:
    Descriptor(const Path& path, int flags, mode_t mode = 0) : _fd(::open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    ~Descriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    // A copy would close the same descriptor number twice, perhaps after it had been given to
    // another file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return _fd; }
    explicit operator bool() const { return _fd >= 0; }
    /// Closes now, so that a failure to close can be reported.
    bool Close() { return ::close(std::exchange(_fd, -1)) == 0; }

private:
    // Negative when opening failed or after Close, which tells the destructor to leave it alone.
    int _fd;
};

// Reads errno, so it must be called straight after the failing call, before anything else can
// change it.
[[noreturn]] void Fail(std::string_view doing, const Path& path) {
    throw Error("cannot {} {}: {}", doing, path.string(), std::strerror(errno));
}

class DiskFileSystem final : public FileSystem {
public:
    bool Exists(const Path& file) override {
        std::error_code failure;
        const bool exists = std::filesystem::exists(file, failure);
        if (failure) throw Error("cannot look for {}: {}", file.string(), failure.message());
        return exists;
    }

    Bytes Read(const Path& file) override { return Files::Read(file); }

    void CreateFolders(const Path& folder) override {
        std::error_code failure;
        std::filesystem::create_directories(folder, failure);
        if (failure) throw Error("cannot make the folder {}: {}", folder.string(), failure.message());
    }

    void Write(const Path& file, BytesView content) override {
        Descriptor out(file, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (!out) Fail("write", file);
        while (!content.empty()) {
            // A write may take only part: if 4096 of 10000 bytes go out, the loop comes round with
            // the remaining 5904.
            const ssize_t written = ::write(out.Get(), content.data(), content.size());
            if (written < 0 && errno == EINTR) continue;
            // Zero counts as failure too, or the loop could spin without progress.
            if (written <= 0) Fail("write", file);
            content.remove_prefix(static_cast<std::size_t>(written));
        }
        // Some write errors only show up on closing, and the destructor would swallow them.
        if (!out.Close()) Fail("write", file);
    }

    void SyncFile(const Path& file) override { Sync(file, O_RDONLY); }

    // A bare file name has an empty parent path, which stands for the current folder.
    void SyncFolder(const Path& folder) override { Sync(folder.empty() ? Path(".") : folder, O_RDONLY | O_DIRECTORY); }

    void Rename(const Path& from, const Path& to) override {
        if (::rename(from.c_str(), to.c_str()) != 0) {
            throw Error("cannot rename {} to {}: {}", from.string(), to.string(), std::strerror(errno));
        }
    }

    void Remove(const Path& file) override {
        if (::unlink(file.c_str()) != 0 && errno != ENOENT) Fail("remove", file);
    }

private:
    static void Sync(const Path& path, int flags) {
        Descriptor descriptor(path, flags);
        if (!descriptor) Fail("open", path);
        if (::fsync(descriptor.Get()) != 0) Fail("sync", path);
    }
};

}  // namespace

const std::shared_ptr<FileSystem>& FileSystem::Disk() {
    static const std::shared_ptr<FileSystem> disk = std::make_shared<DiskFileSystem>();
    return disk;
}

void FileSystem::Replace(const Path& file, BytesView content) {
    const Path folder = file.parent_path();
    Path temporary = file;
    // Beside the target, so that the rename stays within one folder: "save.json" goes through
    // "save.json.tmp". A leftover from an earlier run is simply truncated.
    temporary += ".tmp";
    if (!folder.empty()) CreateFolders(folder);
    try {
        Write(temporary, content);
        // Synced before the rename; otherwise a power cut could leave the new name on content that
        // never reached the disk.
        SyncFile(temporary);
        Rename(temporary, file);
    } catch (...) {
        // The file itself is untouched; the half-written copy only takes room.
        try {
            Remove(temporary);
        } catch (...) {
        }
        throw;
    }
    // Outside the try because the new content is already in place: a failure here is thrown, but
    // there is no temporary file to remove.
    SyncFolder(folder);
}

}  // namespace Engine
