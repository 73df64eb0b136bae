/*
 * Renders small drawings, written as SVG text, through RenderSvg and checks the size, origin and
 * texels of the cropped image that comes back. The shapes lie at known coordinates, so that
 * expected sizes and origins can be worked out from the drawing. One test compares two renderings
 * of the same shape with each other, and the last one feeds in bad input and expects an
 * Engine::Error that names the file and the reason.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/SvgRender.h"
#include "engine/base/Error.h"

namespace Testing {
namespace {

using Bake::RenderedImage;
using Bake::RenderSvg;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The drawing gets no width or height, so the viewBox alone gives its size. The body goes in
// unescaped and must be valid SVG, unless a test wants it damaged.
std::string Svg(const std::string& viewBox, const std::string& body) {
    return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='" + viewBox + "'>" + body + "</svg>";
}

// Rows lie one after another with four bytes to a texel, alpha last. In an image of 80 × 60, (79,
// 59) is texel 59 * 80 + 79 = 4799 and its alpha the byte 19199, the last one. The cast comes
// first so that the product is not computed in int. Nothing checks the range of x and y.
std::uint8_t AlphaAt(const RenderedImage& image, int x, int y) {
    return image.Rgba[(static_cast<std::size_t>(y) * image.Width + x) * 4 + 3];
}

TEST(SvgRenderTest, CropsToWhatIsDrawnAndKnowsWhereTheOriginLies) {
    // A 40 × 30 rectangle whose top-left corner is at (-50, 20), and far off a wash of 1/255 that nobody can see.
    const std::string svg = Svg("-100 -100 200 200",
                                "<rect x='-50' y='20' width='40' height='30' fill='#ee5586'/>"
                                "<rect x='60' y='-90' width='30' height='30' fill='#ee5586' fill-opacity='0.004'/>");
    const RenderedImage image = RenderSvg({.Svg = svg, .Scale = 2, .File = "a.svg"});
    // 40 units at the scale 2. Had the faint wash counted, the crop would reach from x = -50 to 90
    // and be 280 wide.
    EXPECT_EQ(image.Width, 80);
    EXPECT_EQ(image.Height, 60);
    // The origin is given in pixels from the crop's top-left corner: 50 units * 2 = 100, and -20
    // units * 2 = -40. It may lie outside the image.
    EXPECT_EQ(image.OriginX, 100) << "the origin lies 50 units right of the left edge";
    EXPECT_EQ(image.OriginY, -40) << "and 20 units above the top";
    EXPECT_EQ(AlphaAt(image, 0, 0), 255);
    EXPECT_EQ(AlphaAt(image, 79, 59), 255);
    EXPECT_THAT(std::vector<std::uint8_t>(image.Rgba.begin(), image.Rgba.begin() + 3), ElementsAre(0xee, 0x55, 0x86))
        << "straight, not premultiplied";
}

TEST(SvgRenderTest, ClearsNearlyTransparentFringes) {
    // A soft edge: the blur's faint tail is cut where alpha falls to 2/255, and what remains inside is cleared too.
    const std::string svg = Svg("0 0 300 300",
                                "<filter id='b'><feGaussianBlur stdDeviation='6'/></filter>"
                                "<rect x='100' y='100' width='100' height='100' fill='#2fae92' filter='url(#b)'/>"
                                "<rect x='150' y='20' width='2' height='2' fill='#2fae92' fill-opacity='0.008'/>");
    const RenderedImage image = RenderSvg({.Svg = svg, .File = "a.svg"});
    EXPECT_GT(image.Width, 100) << "the blur spreads beyond the rectangle";
    EXPECT_LT(image.Width, 150);
    // This also proves that the small rectangle at y = 20 was cut: 0.008 of 255 is about 2, and
    // had it counted, the crop would be far taller than wide.
    EXPECT_EQ(image.Width, image.Height);
    for (std::size_t i = 3; i < image.Rgba.size(); i += 4) {
        ASSERT_TRUE(image.Rgba[i] == 0 || image.Rgba[i] > Bake::FringeAlpha) << "texel " << i / 4;
    }
    // The strongest alpha of the row is taken, because a blurred rectangle fades towards its
    // corners and single texels there may be 0.
    std::uint8_t edge = 0;
    for (int x = 0; x < image.Width; ++x) edge = std::max(edge, AlphaAt(image, x, 0));
    EXPECT_GT(edge, Bake::FringeAlpha);
    EXPECT_LT(edge, 64) << "the top row is the faint end of the blur";
}

TEST(SvgRenderTest, LargeDrawingsGiveWhatSmallOnesDo) {
    // A viewBox too large to render whole at full size is probed first; the result must not differ.
    const std::string body =
        "<filter id='b'><feGaussianBlur stdDeviation='8'/></filter>"
        "<circle cx='250' cy='150' r='60' fill='#f5b33c' filter='url(#b)'/>";
    // The blurred circle lies well inside both viewBoxes, so neither clips it.
    const RenderedImage small = RenderSvg({.Svg = Svg("0 0 400 400", body), .File = "small.svg"});
    const RenderedImage large = RenderSvg({.Svg = Svg("-3000 -3000 6000 6000", body), .File = "large.svg"});
    EXPECT_EQ(large.Width, small.Width);
    EXPECT_EQ(large.Height, small.Height);
    // The origin is that of the drawing's coordinates, not the corner of the viewBox, so moving
    // that corner from 0 to -3000 must not shift it.
    EXPECT_EQ(large.OriginX, small.OriginX);
    EXPECT_EQ(large.OriginY, small.OriginY);
    EXPECT_EQ(large.Rgba, small.Rgba);
}

TEST(SvgRenderTest, DrawsALayerInPlaceAndTakesAStylesheet) {
    const std::string svg = Svg("0 0 200 200",
                                "<g id='Back'><rect x='0' y='0' width='200' height='200' fill='#fbd0d2'/></g>"
                                "<g id='Lips'><rect class='lip' x='60' y='120' width='80' height='20' fill='#b93563'/>"
                                "<g id='Inner'/></g>"
                                "<defs><g id='Dab'/></defs>");
    // Inner is nested in another group and Dab sits in defs, so neither is listed.
    EXPECT_THAT(Bake::TopLevelGroupIds(svg), ElementsAre("Back", "Lips"));

    const RenderedImage lips = RenderSvg(
        {.Svg = svg, .Css = ".lip { fill: #ffa3bb !important; }", .Layer = "Lips", .Scale = 1, .File = "a.svg"});
    // 80 × 20 is the lip alone; with Back drawn too, the image would be 200 × 200.
    EXPECT_EQ(lips.Width, 80);
    EXPECT_EQ(lips.Height, 20);
    EXPECT_EQ(lips.OriginX, -60);
    EXPECT_EQ(lips.OriginY, -120);
    EXPECT_THAT(std::vector<std::uint8_t>(lips.Rgba.begin(), lips.Rgba.begin() + 4),
                ElementsAre(0xff, 0xa3, 0xbb, 255));
}

TEST(SvgRenderTest, RefusesWhatCannotBeDrawn) {
    const struct {
        const char* What;
        // An empty Layer stands for the whole drawing, which also changes the wording of the error
        // when nothing shows.
        std::string Svg;
        std::string Layer;
        const char* Error;
    } cases[] = {
        {"damaged XML", "<svg", "", "a.svg: the drawing cannot be read"},
        {"an unknown layer", Svg("0 0 10 10", "<rect width='5' height='5'/>"), "Nope",
         "a.svg: there is no element with the id 'Nope'"},
        {"an empty drawing", Svg("0 0 10 10", ""), "", "a.svg: the drawing shows nothing"},
        {"an empty layer", Svg("0 0 10 10", "<g id='A'/>"), "A", "a.svg: the layer 'A' shows nothing"},
    };
    for (const auto& c : cases) {
        try {
            RenderSvg({.Svg = c.Svg, .Layer = c.Layer, .File = "a.svg"});
            // Reached when nothing was thrown. The failure is not fatal, so the remaining cases
            // still run.
            ADD_FAILURE() << c.What << " was drawn";
        } catch (const Engine::Error& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.Error)) << c.What;
        }
    }
}

}  // namespace
}  // namespace Testing
