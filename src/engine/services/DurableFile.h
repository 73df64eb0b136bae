/// A file that is only ever replaced whole, keeps the content it had before as "<name>.bak", and, when it cannot
/// be read, is set aside as "<name>.broken-<date>" and never overwritten; the last good copy takes its place.
///
/// Failures of the disk itself (a read refused) are thrown and change nothing: only content that the decoder
/// refuses counts as unreadable.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/base/Json.h"
#include "engine/services/FileSystem.h"

namespace Engine {

class DurableFile {
public:
    /// Turns the file's content into its value; throws when the content is damaged.
    using Decoder = std::function<Json(BytesView content)>;

    DurableFile(FileSystem& files, Path file, Decoder decode);

    const Path& File() const { return _file; }
    Path Backup() const;

    /// None when there is no file, or when it could not be decoded and neither could its last good copy.
    std::optional<Json> Read();
    /// For a file whose content decoded but did not fit: sets it aside with `reason` in the log and puts the last
    /// good copy in its place, unless `useBackup` is false. Gives the value now in place, or none.
    std::optional<Json> Recover(std::string_view reason, bool useBackup = true);
    /// Keeps the current content as the last good copy, then replaces the file. A current file that does not
    /// decode is set aside first; when that fails, so does the write.
    void Write(BytesView content);
    /// Removes the file and its last good copy. Copies set aside stay.
    void Remove();

private:
    /// Gives the name that the file now has.
    Path SetAside();

    FileSystem& _files;
    Path _file;
    Decoder _decode;
};

}  // namespace Engine
