/*
 * Packs glyph coverage into square pages by laying it out on shelves, rows of boxes filled from
 * left to right. Add looks the key up, asks Allocate for room on the last page, and grows that
 * page or begins another until the box fits, then copies the rows in. _pages and _space run in
 * parallel, one PageSpace per page under the same index. Changed, _generation and _clears tell the
 * user of the atlas what to upload again and when coordinates or entries no longer hold.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace Engine {
namespace {

/// Clear texels around each glyph, so that filtering never picks up a neighbour.
constexpr int Padding = 1;

AtlasRect Union(const AtlasRect& a, const AtlasRect& b) {
    // An empty rectangle sits at the origin by default, so merging it by its corners would stretch
    // the result to texel 0, 0.
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    const int x = std::min(a.X, b.X);
    const int y = std::min(a.Y, b.Y);
    return {x, y, std::max(a.X + a.Width, b.X + b.Width) - x, std::max(a.Y + a.Height, b.Y + b.Height) - y};
}

/// One pass of a box blur of `radius` along rows (`step` 1) or columns (`step` the width), in place.
void BoxBlur(std::vector<int>& values, int count, int lines, int step, int lineStep, int radius) {
    std::vector<int> line(count);
    const int window = 2 * radius + 1;
    for (int l = 0; l < lines; ++l) {
        const auto at = [&](int i) -> int& { return values[static_cast<std::size_t>(l * lineStep + i * step)]; };
        for (int i = 0; i < count; ++i) line[i] = at(i);
        int sum = 0;
        for (int i = -radius; i <= radius; ++i) sum += i >= 0 && i < count ? line[i] : 0;
        for (int i = 0; i < count; ++i) {
            at(i) = sum / window;
            const int leaving = i - radius;
            const int entering = i + radius + 1;
            sum += (entering < count ? line[entering] : 0) - (leaving >= 0 ? line[leaving] : 0);
        }
    }
}

}  // namespace

GlyphBitmap Blurred(const GlyphBitmap& bitmap, int radius) {
    if (radius <= 0 || bitmap.Width <= 0 || bitmap.Height <= 0) return bitmap;
    // Left and Top move out with the margin so that the ink stays where it was; Top grows because
    // y points up.
    GlyphBitmap result{.Width = bitmap.Width + 2 * radius,
                       .Height = bitmap.Height + 2 * radius,
                       .Left = bitmap.Left - radius,
                       .Top = bitmap.Top + radius};
    std::vector<int> values(static_cast<std::size_t>(result.Width) * result.Height, 0);
    for (int y = 0; y < bitmap.Height; ++y) {
        for (int x = 0; x < bitmap.Width; ++x) {
            values[static_cast<std::size_t>(y + radius) * result.Width + x + radius] =
                bitmap.Coverage[static_cast<std::size_t>(y) * bitmap.Width + x];
        }
    }
    // Three box blurs of a third of the radius come close to a Gaussian.
    const int pass = std::max(1, radius / 3);
    for (int i = 0; i < 3; ++i) {
        BoxBlur(values, result.Width, result.Height, 1, result.Width, pass);
        BoxBlur(values, result.Height, result.Width, result.Width, 1, pass);
    }
    result.Coverage.assign(values.begin(), values.end());
    return result;
}

// _maxPageSize is computed from the finished _initialPageSize, so their declaration order matters.
// A minimum of 8 texels leaves 6 for a glyph inside the padding.
GlyphAtlas::GlyphAtlas(int initialPageSize, int maxPageSize, int maxPages)
    : _initialPageSize(std::max(8, initialPageSize)),
      _maxPageSize(std::max(_initialPageSize, maxPageSize)),
      _maxPages(std::max(0, maxPages)) {}

const GlyphAtlas::Entry* GlyphAtlas::Find(std::uint64_t key) const {
    const auto found = _entries.find(key);
    return found == _entries.end() ? nullptr : &found->second;
}

const GlyphAtlas::Entry* GlyphAtlas::Add(std::uint64_t key, const GlyphBitmap& bitmap) {
    if (const Entry* known = Find(key)) return known;

    Entry entry{.Left = bitmap.Left, .Top = bitmap.Top};
    const int width = std::min(bitmap.Width, _maxPageSize - 2 * Padding);
    const int height = std::min(bitmap.Height, _maxPageSize - 2 * Padding);
    // A bitmap without area skips the packing but is still stored, so that Find knows the key next
    // time.
    if (width > 0 && height > 0) {
        if (_pages.empty()) AddPage();
        std::optional<AtlasRect> box;
        // The loop ends because the size was cut above to fit, with its padding, a page of
        // _maxPageSize.
        while (!(box = Allocate(static_cast<int>(_pages.size()) - 1, width + 2 * Padding, height + 2 * Padding))) {
            if (_pages.back().Size < _maxPageSize) {
                Grow(static_cast<int>(_pages.size()) - 1);
            } else if (_maxPages == 0 || static_cast<int>(_pages.size()) < _maxPages) {
                AddPage();
            } else {
                return nullptr;
            }
        }
        entry.Page = static_cast<int>(_pages.size()) - 1;
        entry.Place = {box->X + Padding, box->Y + Padding, width, height};

        Page& page = _pages[entry.Page];
        for (int row = 0; row < height; ++row) {
            std::memcpy(&page.Coverage[static_cast<std::size_t>(entry.Place.Y + row) * page.Size + entry.Place.X],
                        &bitmap.Coverage[static_cast<std::size_t>(row) * bitmap.Width], width);
        }
        // The padding can be left out: it has been zero since the whole page was last marked as
        // changed.
        page.Changed = Union(page.Changed, entry.Place);
    }
    // The pointer outlives later additions, as unordered_map does not move its elements, but it
    // does not outlive Clear.
    return &_entries.emplace(key, entry).first->second;
}

void GlyphAtlas::Clear() {
    _entries.clear();
    for (std::size_t i = 0; i < _pages.size(); ++i) {
        std::fill(_pages[i].Coverage.begin(), _pages[i].Coverage.end(), std::uint8_t{0});
        _pages[i].Changed = {0, 0, _pages[i].Size, _pages[i].Size};
        _space[i] = {};
    }
    ++_generation;
    ++_clears;
}

AtlasRect GlyphAtlas::TakeChanges(int page) {
    return std::exchange(_pages.at(page).Changed, AtlasRect{});
}

std::optional<AtlasRect> GlyphAtlas::Allocate(int page, int width, int height) {
    PageSpace& space = _space[page];
    const int size = _pages[page].Size;
    if (width > size) return std::nullopt;

    // The lowest shelf that is tall enough without wasting more than a third of its height.
    Shelf* best = nullptr;
    for (Shelf& shelf : space.Shelves) {
        // For a box 20 high, shelves from 20 to 32 qualify, since 2 * 32 = 3 * 20 + 4; the 4 gives
        // small boxes two texels of slack.
        if (shelf.Height >= height && shelf.Height * 2 <= height * 3 + 4 && size - shelf.Used >= width &&
            (!best || shelf.Height < best->Height)) {
            best = &shelf;
        }
    }
    if (!best) {
        if (space.Bottom + height > size) return std::nullopt;
        best = &space.Shelves.emplace_back(Shelf{space.Bottom, height, 0});
        space.Bottom += height;
    }
    const AtlasRect box{best->Used, best->Y, width, height};
    best->Used += width;
    return box;
}

// Rows are copied one at a time because their stride changes: going from 256 to 512, row 3 moves
// from offset 768 to 1536. Texel positions stay the same, so entries and shelves remain valid, and
// each shelf gains width.
void GlyphAtlas::Grow(int page) {
    Page& grown = _pages[page];
    const int oldSize = grown.Size;
    const int newSize = std::min(oldSize * 2, _maxPageSize);
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(newSize) * newSize, 0);
    for (int row = 0; row < oldSize; ++row) {
        std::memcpy(&coverage[static_cast<std::size_t>(row) * newSize],
                    &grown.Coverage[static_cast<std::size_t>(row) * oldSize], oldSize);
    }
    grown.Coverage = std::move(coverage);
    grown.Size = newSize;
    grown.Changed = {0, 0, newSize, newSize};
    ++_generation;
}

void GlyphAtlas::AddPage() {
    Page& page = _pages.emplace_back();
    page.Size = _initialPageSize;
    page.Coverage.assign(static_cast<std::size_t>(page.Size) * page.Size, 0);
    page.Changed = {0, 0, page.Size, page.Size};
    _space.emplace_back();
}

}  // namespace Engine
