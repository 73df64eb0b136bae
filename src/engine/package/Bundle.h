/// A bundle: the baked files of a group of assets in one file, each found by its name and read on its own, so
/// that loading one asset never reads the whole bundle.
///
/// Layout, little-endian: "VSBN", the format (u32, 1), the size of the index (u64), then the index: the number of
/// entries (u32) and per entry its name (u16 length, bytes), offset from the file's start (u64), stored size (u64),
/// size (u64) and flags (u8: 1 = deflated with zlib); then the entries' data in the index's order, which is by name.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Files.h"

namespace Engine {

class Bundle {
public:
    /// Gives `size` plain bytes of the bundle from `position` on, or throws. Called from any thread.
    using ReadAt = std::function<Bytes(std::uint64_t position, std::size_t size)>;

    struct Entry {
        std::uint64_t Offset = 0;
        std::uint64_t StoredSize = 0;
        std::uint64_t Size = 0;
        bool IsDeflated = false;
    };

    /// Reads and checks the index. Throws an `Error` for a file that is not a bundle or whose index does not fit.
    /// `fileSize` is the size of the bundle as the reader sees it.
    static Bundle Open(ReadAt read, std::uint64_t fileSize);

    /// The bytes of a bundle holding these files (names unique). Files that shrink by a tenth are deflated, the
    /// others (and those of compressed formats) stored. The same files give the same bytes.
    static Bytes Write(std::vector<std::pair<std::string, Bytes>> files);

    bool Contains(const std::string& name) const { return _entries.contains(name); }
    const std::map<std::string, Entry, std::less<>>& Entries() const { return _entries; }
    /// The entry's content. Throws for a name that it lacks or content that is damaged. Any thread.
    Bytes Read(const std::string& name) const;

private:
    ReadAt _read;
    std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace Engine
