/// Rasterised glyphs packed into square coverage pages, for upload into textures. A page grows by doubling up to
/// a limit, and then another page is begun, up to a number of pages; a glyph keeps its place until the atlas is
/// cleared.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"

namespace Engine {

/// Coverage from 0 to 255, rows from the top, and where it sits relative to the pen on the baseline (pixels, y up).
struct GlyphBitmap {
    int Width = 0;
    int Height = 0;
    /// From the pen to the bitmap's left column.
    int Left = 0;
    /// From the baseline up to the bitmap's top row.
    int Top = 0;
    std::vector<std::uint8_t> Coverage;
};

/// The same coverage blurred by about `radius` texels (three box blurs), grown by the radius on every side.
GlyphBitmap Blurred(const GlyphBitmap& bitmap, int radius);

/// A rectangle of a page in texels, from its top-left texel.
struct AtlasRect {
    int X = 0, Y = 0, Width = 0, Height = 0;

    bool IsEmpty() const { return Width <= 0 || Height <= 0; }
    bool operator==(const AtlasRect&) const = default;
};

class GlyphAtlas {
public:
    struct Entry {
        int Page = 0;
        /// Where the coverage lies; empty for a glyph without ink, such as a space.
        AtlasRect Place;
        int Left = 0;
        int Top = 0;
    };

    struct Page {
        int Size = 0;
        /// Size × Size coverage values, rows from the top.
        std::vector<std::uint8_t> Coverage;
        /// What changed since `TakeChanges`; the whole page after it grew.
        AtlasRect Changed;
    };

    /// Sizes in texels. Pages start at `initialPageSize` and grow to `maxPageSize`; 0 pages means no limit.
    explicit GlyphAtlas(int initialPageSize = 256, int maxPageSize = 2048, int maxPages = 0);

    /// Null for a key that has not been added.
    const Entry* Find(std::uint64_t key) const;
    /// Copies the bitmap in under `key`, or returns the entry that already has that key. A bitmap larger than a
    /// page is cut to fit. Null when every page is full.
    const Entry* Add(std::uint64_t key, const GlyphBitmap& bitmap);
    /// Forgets every glyph and blanks the pages, keeping their sizes.
    void Clear();

    const std::vector<Page>& Pages() const { return _pages; }
    /// The page's changed rectangle, which is then forgotten.
    AtlasRect TakeChanges(int page);
    /// Rises whenever a page grows, which moves every texture coordinate of that page.
    int Generation() const { return _generation; }
    /// Rises with each `Clear`, after which earlier entries mean nothing.
    int Clears() const { return _clears; }

private:
    struct Shelf {
        int Y = 0, Height = 0, Used = 0;
    };
    struct PageSpace {
        std::vector<Shelf> Shelves;
        int Bottom = 0;
    };

    std::optional<AtlasRect> Allocate(int page, int width, int height);
    void Grow(int page);
    void AddPage();

    int _initialPageSize;
    int _maxPageSize;
    int _maxPages;
    int _generation = 0;
    int _clears = 0;
    std::vector<Page> _pages;
    std::vector<PageSpace> _space;
    std::unordered_map<std::uint64_t, Entry> _entries;
};

}  // namespace Engine
