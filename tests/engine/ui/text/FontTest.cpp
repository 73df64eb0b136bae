/*
 * Checks fonts from loading to the atlas: names and metrics, the choice of a face for a character,
 * kerning, rendering, and decoding as an asset. Resolve turns a character into a glyph that names
 * its source font, its index there and whether to thicken it, and the later steps work on that
 * glyph. Quicksand has Hei as its fallback here, so Chinese characters show whether the chain is
 * followed. Metrics, advances and kerning are fractions of an em, while rendering takes a size in
 * pixels.
 */
#include <gtest/gtest.h>

#include "engine/base/Error.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TestFonts.h"

namespace Engine {
namespace {

// Sums the coverage, so a heavier drawing of the same glyph gives a larger number and a blank or
// empty bitmap gives 0.
int Ink(const GlyphBitmap& bitmap) {
    int sum = 0;
    for (const auto texel : bitmap.Coverage) sum += texel;
    return sum;
}

class FontTest : public ::testing::Test, protected Testing::TestFonts {};

TEST_F(FontTest, ReadsFacesAndMetrics) {
    EXPECT_EQ(Quicksand->FamilyName(), "Quicksand");
    EXPECT_EQ(Quicksand->StyleName(), "Bold");
    EXPECT_EQ(Hei->FamilyName(), "WenQuanYi Micro Hei") << "the first face of the collection";
    EXPECT_EQ(Font::Load(Testing::MicroHeiFile, 1)->FamilyName(), "WenQuanYi Micro Hei Mono");

    const FontMetrics& metrics = Quicksand->Metrics();
    EXPECT_FLOAT_EQ(metrics.Ascender, 1.0f);
    EXPECT_FLOAT_EQ(metrics.Descender, -0.25f);
    EXPECT_FLOAT_EQ(metrics.LineHeight, 1.25f);
    EXPECT_GT(Quicksand->Advance(Quicksand->GlyphIndex('W')), Quicksand->Advance(Quicksand->GlyphIndex('i')));
}

TEST_F(FontTest, RefusesWhatIsNotAFont) {
    EXPECT_THROW(Font::FromBytes("not a font at all"), Error);
    // The file is a real font, but it has no face with index 5.
    EXPECT_THROW(Font::Load(Testing::QuicksandBoldFile, 5), Error);
    EXPECT_THROW(Font::Load("/nonexistent/font.ttf"), Error);
}

TEST_F(FontTest, FallsBackForMissingCharacters) {
    EXPECT_EQ(Quicksand->Resolve('A').Source, Quicksand.get());
    const Font::Glyph ni = Quicksand->Resolve(U'你');
    EXPECT_EQ(ni.Source, Hei.get());
    EXPECT_NE(ni.Index, 0u);

    const auto alone = Font::Load(Testing::QuicksandBoldFile);
    EXPECT_EQ(alone->Resolve(U'你').Source, alone.get());
    EXPECT_EQ(alone->Resolve(U'你').Index, 0u) << "the missing-glyph box";

    // A chain that loops back on itself ends.
    Hei->SetFallbacks({Quicksand});
    EXPECT_EQ(Quicksand->Resolve(U'\U0001F600').Index, 0u);
    // Unlinks the two fonts again, as each would otherwise hold the other through its fallbacks.
    Hei->SetFallbacks({});
}

TEST_F(FontTest, BoldUsesTheBoldFaceOrThickens) {
    // No bold face has been set on this font, so it answers with itself and asks for thickening,
    // even though its own style is already Bold.
    const Font::Glyph thick = Quicksand->Resolve('a', true);
    EXPECT_EQ(thick.Source, Quicksand.get());
    EXPECT_TRUE(thick.Embolden);
    EXPECT_GT(Quicksand->Advance(thick.Index, true), Quicksand->Advance(thick.Index));
    EXPECT_GT(Ink(Quicksand->Render(thick.Index, 32, true)), Ink(Quicksand->Render(thick.Index, 32)));

    const auto regular = Font::Load(Testing::QuicksandBoldFile);
    // With a bold face set, the glyph comes from that face and needs no thickening.
    regular->SetBold(Quicksand);
    regular->SetFallbacks({Hei});
    EXPECT_EQ(regular->Resolve('a', true).Source, Quicksand.get());
    EXPECT_FALSE(regular->Resolve('a', true).Embolden);
    // Chinese comes from the fallback, thickened, since no bold face has it.
    EXPECT_EQ(regular->Resolve(U'你', true).Source, Hei.get());
    EXPECT_TRUE(regular->Resolve(U'你', true).Embolden);
}

TEST_F(FontTest, KernsFromThePositioningTable) {
    // Kerning goes by glyph index, not by character, so both letters are looked up in the same
    // font first.
    const auto kerning = [&](char left, char right) {
        return Quicksand->Kerning(Quicksand->GlyphIndex(left), Quicksand->GlyphIndex(right));
    };
    EXPECT_TRUE(Quicksand->HasKerning());
    EXPECT_LT(kerning('A', 'V'), -0.05f);
    EXPECT_LT(kerning('T', 'o'), -0.05f);
    EXPECT_FLOAT_EQ(kerning('n', 'n'), 0);
    EXPECT_FLOAT_EQ(Hei->Kerning(Hei->GlyphIndex(U'你'), Hei->GlyphIndex(U'好')), 0);
}

TEST_F(FontTest, RendersGlyphsAboveTheBaseline) {
    const GlyphBitmap a = Quicksand->Render(Quicksand->GlyphIndex('A'), 40);
    EXPECT_GT(Ink(a), 0);
    EXPECT_NEAR(a.Top, 28, 3) << "a capital is about seven tenths of an em";
    // Top counts the rows from the baseline up to the bitmap's upper edge, so a height equal to it
    // leaves nothing below the baseline.
    EXPECT_EQ(a.Height, a.Top) << "and sits on the baseline";
    EXPECT_EQ(a.Coverage.size(), static_cast<std::size_t>(a.Width * a.Height));

    const GlyphBitmap g = Quicksand->Render(Quicksand->GlyphIndex('g'), 40);
    EXPECT_GT(g.Height, g.Top) << "a descender reaches below the baseline";
    EXPECT_EQ(Ink(Quicksand->Render(Quicksand->GlyphIndex(' '), 40)), 0);
}

TEST_F(FontTest, AtlasKeepsEachGlyphOnce) {
    const Font::Glyph a = Quicksand->Resolve('A');
    const AtlasRect first = Quicksand->AtlasGlyph(a, 30).Place;
    EXPECT_EQ(Quicksand->AtlasGlyph(a, 30).Place, first);
    // Size and thickening are part of what identifies a glyph in the atlas, so a change in either
    // gets a place of its own.
    EXPECT_NE(Quicksand->AtlasGlyph(a, 31).Place, first);
    EXPECT_NE(Quicksand->AtlasGlyph(Quicksand->Resolve('A', true), 30).Place, first);
    // A fallback's glyph lands in the atlas of the font that the text is drawn in.
    const Font::Glyph ni = Quicksand->Resolve(U'你');
    Quicksand->AtlasGlyph(ni, 30);
    EXPECT_TRUE(Hei->Atlas().Pages().empty());
    EXPECT_EQ(Quicksand->Atlas().Pages().size(), 1u);
}

TEST_F(FontTest, LoadsAsAnAssetWithFallbacksNamedByAddress) {
    // Decode finds its decoder by extension, so the formats are registered before it is used.
    Font::RegisterFormats();
    const Bytes quicksand = Files::Read(Testing::QuicksandBoldFile);
    const Bytes hei = Files::Read(Testing::MicroHeiFile);
    // Decoding has two stages: the bytes give a function, and that function takes a loader to
    // fetch the assets they name. The font files name none and are given a null loader.
    const AssetLoader load = [&](const std::string& address) -> std::shared_ptr<Asset> {
        if (address == "Fonts/Quicksand") return AssetFormats::Decode(".ttf", quicksand)(nullptr);
        if (address == "Fonts/Hei") return AssetFormats::Decode(".ttc", hei)(nullptr);
        if (address == "Text") return std::make_shared<TextAsset>("text");
        throw Error("no asset at {}", address);
    };

    const auto font = std::dynamic_pointer_cast<Font>(
        AssetFormats::Decode(".font", R"({"face": "Fonts/Quicksand", "fallbacks": ["Fonts/Hei"]})")(load));
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->FamilyName(), "Quicksand");
    ASSERT_EQ(font->Fallbacks().size(), 1u);
    EXPECT_EQ(font->Resolve(U'好').Source, font->Fallbacks()[0].get());

    // A missing face is refused from the description alone, before a loader is involved. In the
    // next two checks the loader is called as well, and an error from either stage passes.
    EXPECT_THROW(AssetFormats::Decode(".font", R"({"fallbacks": []})"), Error);
    // The address loads, but what it yields is a text and not a font.
    EXPECT_THROW(AssetFormats::Decode(".font", R"({"face": "Text"})")(load), Error);
    EXPECT_THROW(AssetFormats::Decode(".font", R"({"face": "Fonts/Quicksand", "bold": 3})")(load), Error);
}

}  // namespace
}  // namespace Engine
