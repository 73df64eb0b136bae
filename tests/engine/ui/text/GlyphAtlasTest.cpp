/*
 * Checks how the glyph atlas packs bitmaps into pages, grows them, reports changed areas and
 * refuses when full, and how a bitmap is blurred. Pattern makes bitmaps that can be told apart,
 * and Holds compares a stored one with its source texel by texel, so damage done by a later
 * insertion shows. The atlases are kept tiny so that a few glyphs are enough to reach their
 * limits.
 */
#include <numeric>

#include <gtest/gtest.h>

#include "engine/ui/text/GlyphAtlas.h"

namespace Engine {
namespace {

/// A bitmap whose every texel says which glyph and where, so that any overwrite shows.
GlyphBitmap Pattern(int key, int width, int height) {
    // Values run from 1 to 250 and are never 0, so an untouched texel can't pass for a glyph's.
    // For key 7 at x 2, y 1 the value is 1 + (49 + 6 + 1) % 250 = 57.
    GlyphBitmap bitmap{.Width = width, .Height = height, .Left = key % 3, .Top = height};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            bitmap.Coverage.push_back(static_cast<std::uint8_t>(1 + (key * 7 + x * 3 + y) % 250));
    }
    return bitmap;
}

bool Holds(const GlyphAtlas& atlas, const GlyphAtlas::Entry& entry, const GlyphBitmap& bitmap) {
    // A place is only meaningful together with its page, since each page has its own texels and
    // size.
    const GlyphAtlas::Page& page = atlas.Pages()[entry.Page];
    for (int y = 0; y < bitmap.Height; ++y) {
        for (int x = 0; x < bitmap.Width; ++x) {
            const auto texel =
                page.Coverage[static_cast<std::size_t>(entry.Place.Y + y) * page.Size + entry.Place.X + x];
            if (texel != bitmap.Coverage[static_cast<std::size_t>(y) * bitmap.Width + x]) return false;
        }
    }
    return true;
}

TEST(GlyphAtlas, GrowsAndAddsPagesWithoutDisturbingEarlierGlyphs) {
    GlyphAtlas atlas(32, 64);
    std::vector<GlyphBitmap> bitmaps;
    int generation = 0;
    // The 60 bitmaps cover 4705 texels even without padding, more than the 4096 of a 64 by 64
    // page, so a second page is certain.
    for (int key = 0; key < 60; ++key) {
        bitmaps.push_back(Pattern(key, 5 + key % 9, 6 + key % 7));
        atlas.Add(key, bitmaps.back());
        // Taken after the first glyph, so that a later rise can't come from making the first page.
        if (key == 0) generation = atlas.Generation();
    }
    ASSERT_GE(atlas.Pages().size(), 2u);
    EXPECT_EQ(atlas.Pages()[0].Size, 64);
    EXPECT_GT(atlas.Generation(), generation) << "growing moves texture coordinates";

    for (int key = 0; key < 60; ++key) {
        const GlyphAtlas::Entry* entry = atlas.Find(key);
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(Holds(atlas, *entry, bitmaps[key])) << "glyph " << key;
        EXPECT_EQ(entry->Left, key % 3);
        // No two glyphs share a texel, padding included.
        for (int other = 0; other < key; ++other) {
            const GlyphAtlas::Entry& b = *atlas.Find(other);
            if (b.Page != entry->Page) continue;
            const AtlasRect& p = entry->Place;
            const AtlasRect& q = b.Place;
            // The strict comparison demands a free texel between neighbours: a glyph at 1 with
            // width 6 ends before 7, so the next may start at 8 but not at 7.
            const bool apart =
                p.X + p.Width < q.X || q.X + q.Width < p.X || p.Y + p.Height < q.Y || q.Y + q.Height < p.Y;
            EXPECT_TRUE(apart) << key << " touches " << other;
        }
    }
}

TEST(GlyphAtlas, ReportsChangedAreaOnceAndKeepsKnownKeys) {
    GlyphAtlas atlas(64, 64);
    const GlyphAtlas::Entry first = *atlas.Add(1, Pattern(1, 4, 4));
    EXPECT_EQ(atlas.TakeChanges(0), (AtlasRect{0, 0, 64, 64})) << "a new page is uploaded whole";
    // Taking the changes clears them, so a second call finds nothing.
    EXPECT_TRUE(atlas.TakeChanges(0).IsEmpty());

    const GlyphAtlas::Entry second = *atlas.Add(2, Pattern(2, 3, 5));
    EXPECT_EQ(atlas.TakeChanges(0), second.Place);

    // The key is already known, so the larger bitmap is ignored and the old place comes back.
    const GlyphAtlas::Entry again = *atlas.Add(1, Pattern(9, 10, 10));
    EXPECT_EQ(again.Place, first.Place);
    EXPECT_TRUE(atlas.TakeChanges(0).IsEmpty());

    // A glyph without texels still gets an entry, so it can be found again, but it takes no room
    // and changes nothing.
    const GlyphAtlas::Entry space = *atlas.Add(3, GlyphBitmap{.Left = 0, .Top = 0});
    EXPECT_TRUE(space.Place.IsEmpty());
    EXPECT_TRUE(atlas.TakeChanges(0).IsEmpty());
}

TEST(GlyphAtlas, RefusesWhenItsLastPageIsFullUntilCleared) {
    GlyphAtlas atlas(16, 32, 1);
    int key = 0;
    while (atlas.Add(key, Pattern(key, 6, 6))) ++key;
    // Six texels and a border of one on each side make 8, and 32 / 8 = 4 fit each way. The loop
    // ended at the first refusal, so key is also the number of glyphs accepted.
    EXPECT_EQ(key, 16) << "four by four glyphs of eight texels with their padding";
    EXPECT_EQ(atlas.Pages().size(), 1u);

    atlas.Clear();
    EXPECT_EQ(atlas.Clears(), 1);
    EXPECT_EQ(atlas.Find(0), nullptr);
    // Clearing keeps the page at its grown size and marks all of it as changed.
    EXPECT_EQ(atlas.TakeChanges(0), (AtlasRect{0, 0, 32, 32}));
    const GlyphAtlas::Entry* entry = atlas.Add(key, Pattern(key, 6, 6));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Place, (AtlasRect{1, 1, 6, 6}));
    EXPECT_TRUE(Holds(atlas, *entry, Pattern(key, 6, 6)));
}

TEST(GlyphAtlas, BlurSpreadsInkWithoutLosingMuch) {
    GlyphBitmap square{.Width = 12, .Height = 12, .Left = 2, .Top = 12};
    square.Coverage.assign(144, 255);
    const GlyphBitmap soft = Blurred(square, 6);
    // The radius is added on every side: 12 + 2 * 6 = 24, the left edge moves from 2 to -4 and the
    // top from 12 to 18.
    EXPECT_EQ(soft.Width, 24);
    EXPECT_EQ(soft.Height, 24);
    EXPECT_EQ(soft.Left, -4);
    EXPECT_EQ(soft.Top, 18);
    const auto sum = [](const GlyphBitmap& b) { return std::accumulate(b.Coverage.begin(), b.Coverage.end(), 0.0); };
    EXPECT_NEAR(sum(soft), sum(square), sum(square) * 0.03);
    // The old square now starts at row 6 and column 6, so row 3 lies outside it and column 6 is
    // its first column.
    EXPECT_GT(soft.Coverage[3 * 24 + 12], 0) << "ink beyond the old edge";
    EXPECT_LT(soft.Coverage[12 * 24 + 6], 255) << "and less at it";
    EXPECT_EQ(soft.Coverage[0], 0);
    EXPECT_EQ(Blurred(square, 0).Coverage, square.Coverage);
}

}  // namespace
}  // namespace Engine
