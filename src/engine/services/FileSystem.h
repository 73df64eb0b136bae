/// The few file operations that saves and preferences are made of, behind an interface so that a test can make any
/// one of them fail. `Replace` builds on them the one safe way to change a file.
#pragma once

#include <memory>

#include "engine/base/Files.h"

namespace Engine {

class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// The disk. It lives as long as the process, since it holds no state.
    static const std::shared_ptr<FileSystem>& Disk();

    // Each of these throws an `Error` naming the file when it fails.
    virtual bool Exists(const Path& file) = 0;
    virtual Bytes Read(const Path& file) = 0;
    virtual void CreateFolders(const Path& folder) = 0;
    /// Creates or truncates the file. A write that is cut off leaves part of the content behind.
    virtual void Write(const Path& file, BytesView content) = 0;
    /// Waits until the file's content is on the disk.
    virtual void SyncFile(const Path& file) = 0;
    /// Waits until the folder's entries (a rename into it) are on the disk.
    virtual void SyncFolder(const Path& folder) = 0;
    /// Puts `from` in the place of `to` in one step: whoever opens `to` finds the old file or the new one.
    virtual void Rename(const Path& from, const Path& to) = 0;
    /// Nothing happens when there is no such file.
    virtual void Remove(const Path& file) = 0;

    /// Writes a temporary file beside `file`, syncs it, renames it over `file` and syncs the folder. However it
    /// fails or is cut off, `file` holds either its old content or the new, whole.
    void Replace(const Path& file, BytesView content);
};

}  // namespace Engine
