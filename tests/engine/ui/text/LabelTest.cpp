/*
 * Checks the mesh a label makes from its text, and how that mesh follows the label's settings, its
 * layout and the shared font atlas. Tests read the mesh back as quads, one for each drawn glyph,
 * and compare their corners, texture coordinates and tints. Asking for the mesh shows changes of
 * text, shadow and outline at once, while colours under tags, fitted sizes and a grown atlas are
 * checked after a frame. The labels share one font and so one atlas, which lets one label disturb
 * another.
 */
#include <gtest/gtest.h>

#include "engine/base/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/text/TestFonts.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

// One glyph as drawn, reduced to what the tests compare.
struct Quad {
    Vec2 Min, Max;
    /// Those of the bottom-left corner.
    Vec2 Uv;
    Color Tint;
};

// Relies on the mesh's order of four vertices to a glyph, with the bottom-left corner first and
// the top-right third. The tint is that of the first vertex alone.
std::vector<Quad> Quads(const UIMesh& mesh) {
    std::vector<Quad> quads;
    const auto& v = mesh.Vertices();
    for (std::size_t i = 0; i + 3 < v.size(); i += 4) {
        quads.push_back({v[i].Position, v[i + 2].Position, v[i].Uv, v[i].Tint});
    }
    return quads;
}

class LabelTest : public Testing::EngineTest, protected Testing::TestFonts {
protected:
    LabelTest() {
        SceneObject& root = SceneObject::Create<RectTransform>("Canvas");
        root.AddComponent<Canvas>();
        _root = &root;
        Text = &MakeLabel("Label");
    }

    // Gives each label the same font, size and rectangle, so that labels differ only in what a
    // test changes.
    Label& MakeLabel(std::string name) {
        SceneObject& object = SceneObject::Create<RectTransform>(std::move(name), _root);
        Label& label = object.AddComponent<Label>();
        label.SetFont(Quicksand);
        label.SetFontSize(32);
        label.Rect().SetSizeDelta({400, 200});
        return label;
    }

    Label* Text = nullptr;

private:
    SceneObject* _root = nullptr;
};

TEST_F(LabelTest, DrawsAQuadForEachVisibleGlyph) {
    // The tags leave five characters, "Hi 你好", and the space among them has no quad. The bold
    // character comes from the fallback font.
    Text->SetText("Hi <b>你</b>好");
    const Rect rect = Text->Rect().GetRect();
    std::vector<Quad> quads = Quads(Text->Mesh());
    ASSERT_EQ(quads.size(), 4u) << "the space has no ink";
    ASSERT_NE(Text->MainTexture(), nullptr);
    for (const Quad& quad : quads) {
        EXPECT_GE(quad.Min.x, rect.x);
        EXPECT_LE(quad.Max.y, rect.y + rect.height);
        EXPECT_GT(quad.Max.x, quad.Min.x);
        EXPECT_GE(quad.Uv.x, 0);
        EXPECT_LE(quad.Uv.y, 1);
    }
    // The second quad is the i and the third the character after the space, so the space still
    // takes up width.
    EXPECT_LT(quads[1].Max.x, quads[2].Min.x);

    // Typing shows characters from the first, tags and spaces counted as they are shown.
    EXPECT_EQ(Text->CharacterCount(), 5);
    // Three characters show no more quads than two because the third is the space. The last pair,
    // -1, means no limit and leaves the whole text visible for the checks below.
    for (const auto& [visible, count] : {std::pair{0, 0u}, {2, 2u}, {3, 2u}, {4, 3u}, {-1, 4u}}) {
        Text->SetVisibleCharacters(visible);
        EXPECT_EQ(Quads(Text->Mesh()).size(), count) << visible;
    }

    // A shadow is the same glyphs, drawn first and offset.
    Text->SetShadowColor(Color::Black().WithAlpha(0.5f));
    Text->SetShadowOffset({3, -2});
    quads = Quads(Text->Mesh());
    ASSERT_EQ(quads.size(), 8u);
    // Quads 0 to 3 are the shadow and 4 to 7 the text, so glyph i of the text is compared with
    // quad i four places earlier.
    EXPECT_FLOAT_EQ(quads[0].Min.x, quads[4].Min.x + 3);
    EXPECT_FLOAT_EQ(quads[0].Min.y, quads[4].Min.y - 2);
    EXPECT_FLOAT_EQ(quads[0].Tint.a, 0.5f);

    // A soft one is blurred past the glyph's edges.
    Text->SetShadowSoftness(3);
    quads = Quads(Text->Mesh());
    // Blurring widens the quad by the softness on every side. The left edge moves by 3 - 3 = 0,
    // and the top edge by -2 + 3 = 1.
    EXPECT_NEAR(quads[0].Min.x, quads[4].Min.x + 3 - 3, 0.01f);
    EXPECT_NEAR(quads[0].Max.y, quads[4].Max.y - 2 + 3, 0.01f);

    // An outline is the glyphs again, eight times round the text at its width, over the shadow and under the text.
    Text->SetOutlineColor(Color::Black());
    Text->SetOutlineWidth(2);
    quads = Quads(Text->Mesh());
    // Four shadow quads, eight outline copies of four and four for the text make 40, so the text
    // starts at 4 + 32 = 36.
    ASSERT_EQ(quads.size(), 4u + 8 * 4 + 4);
    const Quad& text = quads[36];
    EXPECT_EQ(quads[4].Tint, Color::Black());
    // The first copy is shifted to the right by the full width. Copies follow in steps of an
    // eighth of a turn, so the seventh, which starts at quad 4 + 6 * 4 = 28, is shifted straight
    // down.
    EXPECT_FLOAT_EQ(quads[4].Min.x, text.Min.x + 2);
    EXPECT_FLOAT_EQ(quads[4 + 6 * 4].Min.y, text.Min.y - 2);
    EXPECT_EQ(text.Tint, Color::White());
}

TEST_F(LabelTest, ItalicLeans) {
    Text->SetText("<i>l</i>l");
    const auto& v = Text->Mesh().Vertices();
    ASSERT_EQ(v.size(), 8u);
    // Vertex 3 is the corner above vertex 0, so their difference in x is the lean. For a glyph 20
    // high it must be more than 3.
    EXPECT_GT(v[3].Position.x - v[0].Position.x, 0.15f * (v[3].Position.y - v[0].Position.y));
    EXPECT_FLOAT_EQ(v[7].Position.x, v[4].Position.x);
}

TEST_F(LabelTest, ColorTagsShowTheirOwnColourOverTheLabels) {
    const Color label = *Color::FromHex("#6b3049");
    const Color pink = *Color::FromHex("#ee5586");
    Text->SetColor(label);
    Text->SetText("a<color=#ee5586>b</color>");
    auto quads = Quads(Text->Mesh());
    ASSERT_EQ(quads.size(), 2u);
    // Text outside the tag is left white, so that multiplying by the label's colour yields exactly
    // that colour.
    EXPECT_EQ(quads[0].Tint, Color::White());
    // The canvas multiplies each vertex by the label's colour.
    const auto shown = [&](const Quad& quad) { return quad.Tint * Text->GetColor(); };
    // The tint has to undo the label's colour first. Pink is the brighter in every channel, so the
    // tint is above 1 here and would come out too dark if it were limited to 1.
    EXPECT_NEAR(shown(quads[1]).r, pink.r, 1e-4);
    EXPECT_NEAR(shown(quads[1]).g, pink.g, 1e-4);
    EXPECT_NEAR(shown(quads[1]).b, pink.b, 1e-4);

    // A new colour for the label keeps the tag's, from the next frame; fading keeps the mesh.
    Text->SetColor(Color::White().WithAlpha(0.5f));
    // The tint was worked out for the old label colour, so the mesh has to be made again before
    // the product is pink.
    Step();
    quads = Quads(Text->Mesh());
    EXPECT_NEAR(shown(quads[1]).g, pink.g, 1e-4);
    // The tag sets no alpha of its own, so the label's fading still reaches the tagged text.
    EXPECT_NEAR(shown(quads[1]).a, 0.5f, 1e-4);
}

TEST_F(LabelTest, SizesItsRectangleThroughAFitter) {
    ContentSizeFitter& fitter = Text->GetObject().AddComponent<ContentSizeFitter>();
    fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Text->SetText("hello world");
    Step();
    // The width limit is far beyond the text, so this is the size of a single unwrapped line.
    const Vec2 expected = TextLayout::PreferredSize(RichText::Parse("hello world"), *Quicksand, {.Size = 32}, 1e6f);
    EXPECT_NEAR(Text->Rect().GetRect().width, expected.x, 1e-3);
    EXPECT_NEAR(Text->Rect().GetRect().height, expected.y, 1e-3);
    EXPECT_EQ(Text->Layout().Lines.size(), 1u);

    // With a fixed width the height follows the wrapped lines.
    fitter.SetHorizontalFit(ContentSizeFitter::FitMode::Unconstrained);
    // Seven tenths of the full width can't hold both words, so the text wraps at the space. The
    // height of 10 is only a start, which the fitter replaces.
    Text->Rect().SetSizeDelta({expected.x * 0.7f, 10});
    Step();
    EXPECT_EQ(Text->Layout().Lines.size(), 2u);
    EXPECT_NEAR(Text->Rect().GetRect().height, Text->Layout().Extent.y, 1e-3);
    // The second line adds one line height, 1.25 * 32 = 40.
    EXPECT_NEAR(Text->PreferredHeight(), expected.y + Quicksand->Metrics().LineHeight * 32, 1e-3);
}

TEST_F(LabelTest, FollowsTheAtlasWhenAnotherLabelGrowsIt) {
    Text->SetText("a");
    // Making the mesh puts the glyph into the atlas, so the texture and page size noted next are
    // those before the growth.
    Text->Mesh();
    const std::shared_ptr<Texture> before = Text->MainTexture();
    const int size = Quicksand->Atlas().Pages()[0].Size;

    Label& big = MakeLabel("Big");
    big.SetFontSize(120);
    big.Rect().SetSizeDelta({2000, 2000});
    big.SetText("永和九年岁在癸丑暮春之初会于会稽山阴之兰亭修禊事也群贤毕至少长咸集");
    big.Mesh();
    // The rest of the test means nothing unless the page really grew, so it stops here otherwise.
    ASSERT_GT(Quicksand->Atlas().Pages()[0].Size, size);
    EXPECT_EQ(Text->MainTexture(), before) << "until it is made again, the mesh keeps the texture it was made for";

    Step();
    const auto quads = Quads(Text->Mesh());
    EXPECT_EQ(Text->MainTexture(), big.MainTexture());
    // The coordinates now point at the glyph in the grown page.
    const GlyphAtlas::Page& page = Quicksand->Atlas().Pages()[0];
    // Half a texel inward from the quad's corner is the centre of the glyph's bottom-left texel,
    // which avoids rounding to a neighbour.
    const Vec2 middle = quads[0].Uv + Vec2(0.5f / page.Size);
    const auto texel = [&](Vec2 uv) {
        const int x = static_cast<int>(uv.x * page.Size);
        // Texture coordinates rise from the bottom while the page's rows are stored from the top,
        // so v = 0 falls in the last row. In a page of 64, a v of 0.5 / 64 gives row 63.
        const int row = page.Size - 1 - static_cast<int>(uv.y * page.Size);
        return page.Coverage[static_cast<std::size_t>(row) * page.Size + x];
    };
    // The size must be the label's own 32, as another size would be another entry.
    const GlyphAtlas::Entry a = Quicksand->AtlasGlyph(Quicksand->Resolve('a'), 32);
    EXPECT_NEAR(middle.x * page.Size, a.Place.X + 0.5f, 1e-3);
    EXPECT_NEAR((1 - middle.y) * page.Size, a.Place.Y + a.Place.Height - 0.5f, 1e-3);
    EXPECT_EQ(texel(middle),
              page.Coverage[static_cast<std::size_t>(a.Place.Y + a.Place.Height - 1) * page.Size + a.Place.X]);
}

TEST_F(LabelTest, ReadsItsFieldsFromContent) {
    // Stands in for the asset loader and knows a single address, so a field that asked for
    // anything else would make the test fail.
    struct Fonts : ReadContext {
        std::shared_ptr<Font> Typeface;
        std::shared_ptr<Asset> LoadAsset(const std::string& address, const std::type_info&) override {
            if (address != "Fonts/Quicksand") throw Error("no {}", address);
            return Typeface;
        }
    } context;
    // Loaded separately from the font the label already has, so finding this very object
    // afterwards proves that the field was read.
    context.Typeface = Font::Load(Testing::QuicksandBoldFile);

    const Json fields = Json::parse(R"({
        "text": "<b>Hi</b>", "font": "Fonts/Quicksand", "fontSize": 30, "alignment": "MiddleCenter",
        "richText": false, "wrap": false, "overflow": "Truncate", "bestFit": true, "minSize": 12, "maxSize": 50,
        "lineSpacing": 1.2, "visibleCharacters": 3, "color": "#ff0000", "shadowColor": "#00000080",
        "shadowOffset": [1, -1]
    })");
    Types::Of(*Text).ReadFields(WholeObject(*Text), fields, context);
    EXPECT_EQ(Text->Text(), "<b>Hi</b>");
    EXPECT_EQ(Text->GetFont(), context.Typeface);
    EXPECT_EQ(Text->FontSize(), 30);
    EXPECT_EQ(Text->Alignment(), TextAlignment::MiddleCenter);
    EXPECT_FALSE(Text->IsRichText());
    // With rich text off the tags are plain characters: 3 + 2 + 4 = 9.
    EXPECT_EQ(Text->CharacterCount(), 9);
    EXPECT_FALSE(Text->Wrap());
    EXPECT_EQ(Text->Overflow(), VerticalOverflow::Truncate);
    EXPECT_TRUE(Text->BestFit());
    EXPECT_EQ(Text->MinSize(), 12);
    EXPECT_EQ(Text->MaxSize(), 50);
    EXPECT_FLOAT_EQ(Text->LineSpacing(), 1.2f);
    EXPECT_EQ(Text->VisibleCharacters(), 3);
    EXPECT_EQ(Text->GetColor(), (Color{1, 0, 0, 1}));
    // The hex alpha 80 is 128 of 255, about 0.502, hence the tolerance.
    EXPECT_NEAR(Text->ShadowColor().a, 0.5f, 0.01f);
    EXPECT_EQ(Text->ShadowOffset(), Vec2(1, -1));
}

TEST_F(LabelTest, DrawsWithTheDefaultFontWhenItNamesNone) {
    Text->SetFont(nullptr);
    Text->SetText("Hi");
    // Without a font of its own or a default one, the label draws nothing and does not fail.
    EXPECT_TRUE(Text->Mesh().IsEmpty());
    Label::SetDefaultFont(Quicksand);
    // The text changes along with the default font, so the mesh is made anew for the new text and
    // has three glyphs.
    Text->SetText("Hi!");
    EXPECT_EQ(Quads(Text->Mesh()).size(), 3u);
    EXPECT_GT(Text->PreferredWidth(), 0);
}

}  // namespace
}  // namespace Engine
