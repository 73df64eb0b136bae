/*
 * Reads and replaces one file while keeping a fallback copy of its previous content. Decoding is
 * the test of health: Read hands content that the decoder refuses to Recover, and Write decodes
 * the current file before deciding whether it becomes the backup or is set aside. Both move a
 * damaged file away through SetAside, and new content goes in through the file system's Replace.
 */
#include "engine/services/DurableFile.h"

#include <ctime>

#include "engine/base/Error.h"
#include "engine/base/Time.h"

namespace Engine {

namespace {

Path WithSuffix(const Path& file, std::string_view suffix) {
    Path named = file;
    named += std::string(suffix);
    return named;
}

std::string DateStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(Time::Calendar());
    std::tm local{};
    // The stamp is local time in whole seconds, so two calls within a second give the same text;
    // SetAside adds a number then.
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

DurableFile::DurableFile(FileSystem& files, Path file, Decoder decode)
    : _files(files), _file(std::move(file)), _decode(std::move(decode)) {}

Path DurableFile::Backup() const {
    return WithSuffix(_file, ".bak");
}

std::optional<Json> DurableFile::Read() {
    if (!_files.Exists(_file)) return std::nullopt;
    // Outside the try on purpose: a failed disk read goes to the caller and does not get a healthy
    // file set aside.
    const Bytes content = _files.Read(_file);
    try {
        return _decode(content);
    } catch (const std::exception& failure) {
        return Recover(failure.what());
    }
}

std::optional<Json> DurableFile::Recover(std::string_view reason, bool useBackup) {
    std::string report;
    bool isAside = false;
    try {
        report = fmt::format("set aside as {}", SetAside().filename().string());
        isAside = true;
    } catch (const std::exception& failure) {
        // Left in place, it is still never overwritten: a write sets it aside first, or fails.
        report = fmt::format("left in place, since it could not be set aside ({})", failure.what());
    }

    std::optional<Json> good;
    std::optional<Bytes> goodContent;
    if (useBackup) {
        const Path backup = Backup();
        try {
            if (_files.Exists(backup)) {
                Bytes content = _files.Read(backup);
                good = _decode(content);
                // Kept only once decoding has succeeded, so bytes that cannot be decoded are not
                // put in the file's place.
                goodContent = std::move(content);
            }
        } catch (const std::exception& failure) {
            report += fmt::format("; the last good copy cannot be read either ({})", failure.what());
        }
    }
    // If the damaged file could not be moved, replacing it would destroy it. The decoded backup is
    // still returned, just not written.
    if (goodContent && isAside) {
        try {
            _files.Replace(_file, *goodContent);
        } catch (const std::exception& failure) {
            report += fmt::format("; the last good copy could not be put in its place ({})", failure.what());
        }
    }
    report += good ? "; loaded the last good copy" : "; starting from the defaults";
    Log::Error("the save file {} cannot be read ({}): {}", _file.string(), reason, report);
    return good;
}

void DurableFile::Write(BytesView content) {
    if (_files.Exists(_file)) {
        const Bytes current = _files.Read(_file);
        std::optional<std::string> damage;
        try {
            // The value is dropped; only whether decoding throws matters here.
            _decode(current);
        } catch (const std::exception& failure) {
            damage = failure.what();
        }
        if (damage) {
            // Damaged content does not reach the backup, so the last good copy survives this
            // write. If the move throws, nothing is written.
            const Path aside = SetAside();
            Log::Error("the save file {} cannot be read ({}): set aside as {} before it is written", _file.string(),
                       *damage, aside.filename().string());
        } else if (current == content) {
            // Going on would copy the current content over the backup and lose the older version
            // for no change.
            return;
        } else {
            // The backup is complete before the file is touched, so a failure between the two
            // steps leaves the current content in both.
            _files.Replace(Backup(), current);
        }
    }
    _files.Replace(_file, content);
}

void DurableFile::Remove() {
    _files.Remove(_file);
    _files.Remove(Backup());
}

Path DurableFile::SetAside() {
    const std::string stamp = ".broken-" + DateStamp();
    Path aside = WithSuffix(_file, stamp);
    // A rename would replace an existing copy, so a free name is looked for: the bare stamp, then
    // "-2", "-3" and so on up to "-1000".
    for (int copy = 2; _files.Exists(aside); ++copy) {
        if (copy > 1000) throw Error("too many copies of {} are set aside", _file.string());
        aside = WithSuffix(_file, stamp + "-" + std::to_string(copy));
    }
    _files.Rename(_file, aside);
    try {
        _files.SyncFolder(_file.parent_path());
    } catch (const std::exception&) {
        // The rename has happened; only its surviving a power cut is in doubt.
    }
    return aside;
}

}  // namespace Engine
