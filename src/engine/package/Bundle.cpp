/*
 * Packs named files into one block of bytes and reads them back singly. The layout is a fixed
 * header, an index of the entries, then their contents end to end, with all numbers little-endian.
 * `Write` builds the whole block in memory. `Open` checks the header and index through the
 * `ReadAt` callback and keeps just the entries and the callback, so `Read` can fetch and inflate
 * one entry on demand, and the callback has to stay usable as long as the bundle is read. The
 * fields written by `Write` and taken by `Open` must keep the same order and widths.
 */
#include "engine/package/Bundle.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include <zlib.h>

#include "engine/base/Error.h"

namespace Engine {

namespace {

constexpr std::string_view magic = "VSBN";
constexpr std::uint32_t format = 1;
// The magic, the format and the size of the index: 16 bytes.
constexpr std::size_t headerSize = 4 + 4 + 8;
/// An index larger than this is taken for damage rather than read.
constexpr std::uint64_t maxIndexSize = 64ULL << 20;

template <class T>
void Put(Bytes& out, T value) {
    // The value's memory is copied as it is, so a big-endian machine would write another format;
    // there the build stops instead.
    static_assert(std::endian::native == std::endian::little);
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    out.append(bytes, sizeof(T));
}

/// Walks the index, throwing once it would read past its end.
class Cursor {
public:
    explicit Cursor(BytesView bytes) : _bytes(bytes) {}

    template <class T>
    T Take() {
        T value{};
        // Copied rather than read through a cast pointer, because names of any length leave the
        // numbers after them unaligned.
        std::memcpy(&value, Need(sizeof(T)), sizeof(T));
        return value;
    }
    std::string TakeText(std::size_t size) { return std::string(Need(size), size); }
    bool IsAtEnd() const { return _bytes.empty(); }

private:
    // Returns where the next `size` bytes start and moves past them. The pointer leads into the
    // viewed bytes, which must outlive the cursor.
    const char* Need(std::size_t size) {
        if (_bytes.size() < size) throw Error("the bundle's index is cut short");
        const char* start = _bytes.data();
        _bytes.remove_prefix(size);
        return start;
    }

    BytesView _bytes;
};

/// Formats that are compressed already: deflating them again costs time and saves nothing.
bool IsCompressed(std::string_view name) {
    // The match is by case, so "a.PNG" is not recognised; `Write` then tries to deflate it and
    // keeps the result only if it pays.
    for (std::string_view extension : {".png", ".jpg", ".jpeg", ".ogg", ".mp3", ".gz", ".zip"}) {
        if (name.ends_with(extension)) return true;
    }
    return false;
}

Bytes Deflate(BytesView content) {
    // The worst case for zlib, so the output always has room; `compress2` then replaces `size`
    // with the length really used.
    uLongf size = compressBound(static_cast<uLong>(content.size()));
    Bytes out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(content.data()),
                  static_cast<uLong>(content.size()), Z_BEST_COMPRESSION) != Z_OK) {
        throw Error("deflating failed");
    }
    out.resize(size);
    return out;
}

Bytes Inflate(BytesView stored, std::uint64_t size) {
    Bytes out(size, '\0');
    // Goes in as the room available and comes out as the bytes produced. Content that inflates to
    // less than its index entry says counts as damaged too.
    uLongf written = static_cast<uLongf>(size);
    if (uncompress(reinterpret_cast<Bytef*>(out.data()), &written, reinterpret_cast<const Bytef*>(stored.data()),
                   static_cast<uLong>(stored.size())) != Z_OK ||
        written != size) {
        throw Error("damaged content");
    }
    return out;
}

}  // namespace

Bundle Bundle::Open(ReadAt read, std::uint64_t fileSize) {
    // Also keeps `fileSize - headerSize` below from wrapping round.
    if (fileSize < headerSize) throw Error("not a bundle: it is too short");
    const Bytes header = read(0, headerSize);
    Cursor head(header);
    if (head.TakeText(magic.size()) != magic) throw Error("not a bundle");
    if (const auto version = head.Take<std::uint32_t>(); version != format) {
        throw Error("a bundle of format {}, which this program cannot read", version);
    }
    const auto indexSize = head.Take<std::uint64_t>();
    // Checked before the index is read, so a damaged size cannot ask for a huge block of memory.
    if (indexSize > maxIndexSize || indexSize > fileSize - headerSize) throw Error("the bundle's index does not fit");
    const Bytes index = read(headerSize, static_cast<std::size_t>(indexSize));
    Cursor cursor(index);
    Bundle bundle;
    // Moved only now, after the last direct use of `read`.
    bundle._read = std::move(read);
    const auto count = cursor.Take<std::uint32_t>();
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string name = cursor.TakeText(cursor.Take<std::uint16_t>());
        Entry entry;
        entry.Offset = cursor.Take<std::uint64_t>();
        entry.StoredSize = cursor.Take<std::uint64_t>();
        entry.Size = cursor.Take<std::uint64_t>();
        entry.IsDeflated = (cursor.Take<std::uint8_t>() & 1) != 0;
        // Subtracting avoids the overflow that adding two damaged 64-bit numbers could cause. In a
        // file of 100 bytes, an entry of 20 at offset 90 fails, as only 10 are left.
        if (entry.Offset > fileSize || entry.StoredSize > fileSize - entry.Offset) {
            throw Error("the bundle's entry \"{}\" lies past its end", name);
        }
        // zlib shrinks nothing by more than about a thousand times.
        const bool fits =
            entry.IsDeflated ? entry.Size <= entry.StoredSize * 1100 + 64 : entry.Size == entry.StoredSize;
        // This bounds what `Inflate` will allocate: 10 stored bytes may claim at most 10 * 1100 +
        // 64 = 11064.
        if (!fits) throw Error("the bundle's entry \"{}\" is damaged", name);
        if (!bundle._entries.emplace(std::move(name), entry).second) throw Error("the bundle names an entry twice");
    }
    if (!cursor.IsAtEnd()) throw Error("the bundle's index is longer than its entries");
    return bundle;
}

Bytes Bundle::Write(std::vector<std::pair<std::string, Bytes>> files) {
    // Sorting brings equal names side by side for the check below, and makes the result
    // independent of the order in which the files were given.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    struct Stored {
        // Points into `files`, which must not be changed or reordered from here on.
        const std::string* Name;
        Bytes Data;
        std::uint64_t Size;
        bool IsDeflated;
    };
    std::vector<Stored> stored;
    stored.reserve(files.size());
    // Starts with the 4 bytes of the entry count.
    std::uint64_t indexSize = 4;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto& [name, content] = files[i];
        if (i > 0 && files[i - 1].first == name) throw Error("the bundle would hold \"{}\" twice", name);
        // The length is stored in 16 bits, hence the upper limit.
        if (name.empty() || name.size() > 0xFFFF) throw Error("a bundle entry cannot be called \"{}\"", name);
        Bytes deflated = IsCompressed(name) ? Bytes() : Deflate(content);
        // Deflated content is kept only if it saves at least a tenth: of 1000 bytes, 900 is
        // accepted and 901 is not. Empty content stays as it is, since its deflated form is
        // longer.
        const bool pays = !IsCompressed(name) && deflated.size() * 10 <= content.size() * 9;
        stored.push_back({&name, pays ? std::move(deflated) : content, content.size(), pays});
        // Must match the fields written below byte for byte, as `Open` rejects an index with
        // anything left over. A name of 5 letters takes 2 + 5 + 24 + 1 = 32 bytes.
        indexSize += 2 + name.size() + 8 + 8 + 8 + 1;
    }
    Bytes out;
    out.append(magic);
    Put<std::uint32_t>(out, format);
    Put<std::uint64_t>(out, indexSize);
    Put<std::uint32_t>(out, static_cast<std::uint32_t>(stored.size()));
    // Offsets count from the start of the file. With that single entry the index is 36 bytes long
    // and the content starts at 16 + 36 = 52.
    std::uint64_t offset = headerSize + indexSize;
    for (const Stored& entry : stored) {
        Put<std::uint16_t>(out, static_cast<std::uint16_t>(entry.Name->size()));
        out.append(*entry.Name);
        Put<std::uint64_t>(out, offset);
        Put<std::uint64_t>(out, entry.Data.size());
        Put<std::uint64_t>(out, entry.Size);
        Put<std::uint8_t>(out, entry.IsDeflated ? 1 : 0);
        offset += entry.Data.size();
    }
    // Same order as the loop that handed out the offsets, with no gaps between.
    for (const Stored& entry : stored) out.append(entry.Data);
    return out;
}

Bytes Bundle::Read(const std::string& name) const {
    const auto it = _entries.find(name);
    if (it == _entries.end()) throw Error("the bundle holds no \"{}\"", name);
    const Entry& entry = it->second;
    Bytes stored = _read(entry.Offset, static_cast<std::size_t>(entry.StoredSize));
    // `Open` checked the entry against the stated file size, but the callback may still return
    // fewer bytes.
    if (stored.size() != entry.StoredSize) throw Error("the bundle's entry \"{}\" is cut short", name);
    if (!entry.IsDeflated) return stored;
    try {
        return Inflate(stored, entry.Size);
    } catch (const Error&) {
        // `Inflate` does not know the name, so its error is replaced by one that gives it.
        throw Error("the bundle's entry \"{}\" is damaged", name);
    }
}

}  // namespace Engine
