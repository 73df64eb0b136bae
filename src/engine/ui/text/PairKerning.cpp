/*
 * Finds the horizontal kerning of glyph pairs in an OpenType GPOS table. The constructor walks the
 * table once, from the kern features through their lookups, and keeps the offset of each pair
 * subtable together with its lookup's index. Adjustment then searches those subtables in place,
 * through coverage and class tables, so _table must stay as it was when the offsets were taken.
 * Reads past the end yield nothing, which ends a search or counts as 0.
 */
#include "engine/ui/text/PairKerning.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace Engine {
namespace {

/// Big-endian reads that yield nothing past the end.
class Reader {
public:
    explicit Reader(BytesView data) : _data(data) {}

    std::optional<std::uint16_t> U16(std::size_t at) const {
        if (at + 2 > _data.size()) return std::nullopt;
        return static_cast<std::uint16_t>(Byte(at) << 8 | Byte(at + 1));
    }
    std::optional<std::uint32_t> U32(std::size_t at) const {
        const auto high = U16(at);
        const auto low = U16(at + 2);
        if (!high || !low) return std::nullopt;
        return static_cast<std::uint32_t>(*high) << 16 | *low;
    }
    // Past the end this gives 0, that is, no adjustment; the bytes 0xFFCE give -50.
    std::int16_t S16(std::size_t at) const { return static_cast<std::int16_t>(U16(at).value_or(0)); }

private:
    unsigned Byte(std::size_t at) const { return static_cast<unsigned char>(_data[at]); }
    BytesView _data;
};

constexpr std::uint32_t KernTag = 'k' << 24 | 'e' << 16 | 'r' << 8 | 'n';
constexpr std::uint16_t PairAdjustment = 2;
constexpr std::uint16_t Extension = 9;
constexpr std::uint16_t XAdvance = 0x0004;

/// Bytes of a value record of that format: two for each field that it has.
std::size_t ValueSize(std::uint16_t format) {
    // Only the low eight bits stand for fields: 0x0005 has two of them set, so its record takes 4
    // bytes.
    return 2 * static_cast<std::size_t>(std::popcount(static_cast<unsigned>(format & 0xFF)));
}

/// Where `XAdvance` lies within a value record, if it has one.
std::optional<std::size_t> XAdvanceOffset(std::uint16_t format) {
    if (!(format & XAdvance)) return std::nullopt;
    // Fields are stored in the order of their bits, so those before XAdvance are the lower bits:
    // in format 0x0005 that is one field, giving offset 2.
    return ValueSize(format & (XAdvance - 1));
}

/// The glyph's index in a coverage table, if it is covered.
std::optional<std::size_t> CoverageIndex(const Reader& read, std::size_t at, std::uint16_t glyph) {
    const auto format = read.U16(at);
    const auto count = read.U16(at + 2);
    if (!format || !count) return std::nullopt;
    // A binary search from low up to but excluding high, so the table must list its glyphs in
    // ascending order, as the standard requires.
    std::size_t low = 0, high = *count;
    while (low < high) {
        const std::size_t middle = (low + high) / 2;
        if (*format == 1) {
            const auto value = read.U16(at + 4 + middle * 2);
            if (!value) return std::nullopt;
            if (*value == glyph) return middle;
            (*value < glyph ? low = middle + 1 : high = middle);
        } else if (*format == 2) {
            const std::size_t record = at + 4 + middle * 6;
            const auto start = read.U16(record), end = read.U16(record + 2), index = read.U16(record + 4);
            if (!start || !end || !index) return std::nullopt;
            // A range of 10 to 20 that starts at index 5 puts glyph 12 at 7.
            if (glyph >= *start && glyph <= *end) return *index + (glyph - *start);
            (*end < glyph ? low = middle + 1 : high = middle);
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// The standard gives class 0 to glyphs that are not listed, so it is returned for them and for
// unreadable data alike. It is a real class with its own row and column in the pair matrix.
std::uint16_t GlyphClass(const Reader& read, std::size_t at, std::uint16_t glyph) {
    const auto format = read.U16(at);
    if (format == 1) {
        const auto first = read.U16(at + 2), count = read.U16(at + 4);
        if (!first || !count || glyph < *first || glyph - *first >= *count) return 0;
        return read.U16(at + 6 + (glyph - *first) * 2).value_or(0);
    }
    if (format == 2) {
        const auto count = read.U16(at + 2).value_or(0);
        std::size_t low = 0, high = count;
        while (low < high) {
            const std::size_t middle = (low + high) / 2;
            const std::size_t record = at + 4 + middle * 6;
            const auto start = read.U16(record), end = read.U16(record + 2);
            if (!start || !end) return 0;
            if (glyph >= *start && glyph <= *end) return read.U16(record + 4).value_or(0);
            (*end < glyph ? low = middle + 1 : high = middle);
        }
    }
    return 0;
}

/// The adjustment that one subtable gives, or none when the pair is not in it.
std::optional<int> SubtableAdjustment(const Reader& read, std::size_t at, std::uint16_t left, std::uint16_t right) {
    const auto format = read.U16(at);
    const auto coverage = read.U16(at + 2);
    const auto format1 = read.U16(at + 4), format2 = read.U16(at + 6);
    if (!format || !coverage || !format1 || !format2) return std::nullopt;
    const auto covered = CoverageIndex(read, at + *coverage, left);
    if (!covered) return std::nullopt;
    // Only the left glyph's advance is used; the right one's record counts just for the size, so
    // that steps between records come out right.
    const std::optional<std::size_t> advance = XAdvanceOffset(*format1);
    const std::size_t recordSize = ValueSize(*format1) + ValueSize(*format2);

    if (*format == 1) {
        const auto pairSet = read.U16(at + 10 + *covered * 2);
        if (!pairSet) return std::nullopt;
        const std::size_t set = at + *pairSet;
        const std::size_t count = read.U16(set).value_or(0);
        const std::size_t recordStride = 2 + recordSize;
        std::size_t low = 0, high = count;
        while (low < high) {
            const std::size_t middle = (low + high) / 2;
            const std::size_t record = set + 2 + middle * recordStride;
            const auto second = read.U16(record);
            if (!second) return std::nullopt;
            // A pair that is listed without an advance gives 0 rather than nothing, which still
            // ends the search in this lookup.
            if (*second == right) return advance ? read.S16(record + 2 + *advance) : 0;
            (*second < right ? low = middle + 1 : high = middle);
        }
        return std::nullopt;
    }
    if (*format == 2) {
        const auto classes1 = read.U16(at + 8), classes2 = read.U16(at + 10);
        const auto count1 = read.U16(at + 12), count2 = read.U16(at + 14);
        if (!classes1 || !classes2 || !count1 || !count2) return std::nullopt;
        const std::uint16_t class1 = GlyphClass(read, at + *classes1, left);
        const std::uint16_t class2 = GlyphClass(read, at + *classes2, right);
        if (class1 >= *count1 || class2 >= *count2) return std::nullopt;
        // One record per class pair, row by row: with 10 second classes, classes 2 and 3 and
        // 2-byte records, the record lies 23 * 2 = 46 bytes into the matrix.
        const std::size_t record = at + 16 + (static_cast<std::size_t>(class1) * *count2 + class2) * recordSize;
        return advance ? read.S16(record + *advance) : 0;
    }
    return std::nullopt;
}

}  // namespace

PairKerning::PairKerning(Bytes table) : _table(std::move(table)) {
    const Reader read(_table);
    const auto features = read.U16(6), lookups = read.U16(8);
    if (read.U16(0) != 1 || !features || !lookups) return;

    std::vector<std::uint16_t> kernLookups;
    const std::size_t featureCount = read.U16(*features).value_or(0);
    for (std::size_t i = 0; i < featureCount; ++i) {
        const std::size_t record = *features + 2 + i * 6;
        if (read.U32(record) != KernTag) continue;
        const std::size_t feature = *features + read.U16(record + 4).value_or(0);
        const std::size_t count = read.U16(feature + 2).value_or(0);
        for (std::size_t j = 0; j < count; ++j) {
            if (const auto index = read.U16(feature + 4 + j * 2)) kernLookups.push_back(*index);
        }
    }
    // Several kern features may name the same lookup, which must count once: 4, 2, 4 becomes 2, 4.
    // This also keeps each lookup's subtables together in _subtables, which Adjustment relies on,
    // as it remembers only the last lookup applied.
    std::ranges::sort(kernLookups);
    kernLookups.erase(std::unique(kernLookups.begin(), kernLookups.end()), kernLookups.end());

    const std::size_t lookupCount = read.U16(*lookups).value_or(0);
    for (const std::uint16_t index : kernLookups) {
        if (index >= lookupCount) continue;
        const std::size_t lookup = *lookups + read.U16(*lookups + 2 + index * 2).value_or(0);
        const auto type = read.U16(lookup);
        const std::size_t subtableCount = read.U16(lookup + 4).value_or(0);
        for (std::size_t j = 0; j < subtableCount; ++j) {
            std::size_t subtable = lookup + read.U16(lookup + 6 + j * 2).value_or(0);
            auto subtableType = type;
            // An extension subtable only points to the real one: the real type lies at 2, and at 4
            // a 32-bit offset counted from the extension itself, which reaches further than 16
            // bits can.
            if (type == Extension) {
                subtableType = read.U16(subtable + 2);
                subtable += read.U32(subtable + 4).value_or(0);
            }
            if (subtableType == PairAdjustment) {
                _subtables.push_back({static_cast<std::uint32_t>(subtable), index});
            }
        }
    }
}

// Within a lookup the first subtable that holds the pair wins, and lookups add up: -30 then -10 in
// lookup 2 and 5 in lookup 4 give -25. A pair found nowhere gives 0.
int PairKerning::Adjustment(std::uint16_t left, std::uint16_t right) const {
    const Reader read(_table);
    int total = 0;
    std::optional<std::uint16_t> appliedLookup;
    for (const Subtable& subtable : _subtables) {
        // An empty appliedLookup equals no index, so the first subtable is never skipped.
        if (appliedLookup == subtable.Lookup) continue;
        if (const auto adjustment = SubtableAdjustment(read, subtable.Offset, left, right)) {
            total += *adjustment;
            appliedLookup = subtable.Lookup;
        }
    }
    return total;
}

}  // namespace Engine
