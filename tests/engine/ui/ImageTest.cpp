/*
 * Reads the meshes that images build and checks their shape, texture coordinates and reported
 * sizes. Filled images are compared by the area their triangles cover and its centre, so the
 * checks do not depend on how a shape is cut into triangles. Positions are local to the pivot,
 * with y pointing up.
 */
#include "UiTest.h"
#include "engine/graphics/PixelTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace {

using Engine::Image;
using Engine::Rect;
using Engine::Vec2;

/// The area that a mesh covers, as a share of `whole`, and its centre of area.
struct Coverage {
    float Share;
    Vec2 Centroid;
};

Coverage Cover(const Engine::UIMesh& mesh, const Rect& whole) {
    float area = 0;
    Vec2 weighted{0};
    const auto& v = mesh.Vertices();
    const auto& i = mesh.Indices();
    // Takes the indices three at a time, so an empty mesh adds nothing. A triangle's centre, the
    // mean of its corners, is weighted by its area, which the absolute value keeps positive for
    // either winding. Overlapping triangles would count twice.
    for (std::size_t t = 0; t + 2 < i.size(); t += 3) {
        const Vec2 a = v[i[t]].Position, b = v[i[t + 1]].Position, c = v[i[t + 2]].Position;
        const float triangle = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        area += triangle;
        weighted += (a + b + c) / 3.0f * triangle;
    }
    // A mesh without area gets the centre (0, 0), as the "nothing" case expects, instead of a
    // division by zero.
    return {area / (whole.width * whole.height), area > 0 ? weighted / area : Vec2(0)};
}

class ImageTest : public Testing::UiTest {
protected:
    // Made while the fixture is constructed, before any SetUp, so the base must be ready to add
    // objects once its own constructor is done.
    Image& Picture = AddGraphic<Image>("Picture", {0, 0, 100, 100});
    std::shared_ptr<Engine::Sprite> Square = std::make_shared<Engine::Sprite>(
        std::make_shared<Engine::PixelTexture>(64, 64), Rect{0, 0, 64, 64}, Vec2(0.5f), 100, Engine::Vec4(16));
};

TEST_F(ImageTest, FilledImagesShowThePartAskedFor) {
    using Method = Image::FillMethod;
    using Origin = Image::FillOrigin;
    struct Case {
        const char* name;
        Method method;
        Origin origin;
        bool clockwise;
        float amount;
        float share;
        Vec2 centroid;
    };
    // What an origin means depends on the method: Second is the right, the top, or the left of a
    // ring. Three quarters clockwise from the left leave out the lower-left quadrant, centred on
    // (25, 25), so the centre is (4 * 50 - 25) / 3, about 58.3, on both axes.
    const Case cases[] = {
        {"from the left", Method::Horizontal, Origin::First, true, 0.3f, 0.3f, {15, 50}},
        {"from the right", Method::Horizontal, Origin::Second, true, 0.3f, 0.3f, {85, 50}},
        {"from the top", Method::Vertical, Origin::Second, true, 0.5f, 0.5f, {50, 75}},
        {"ring from the bottom, clockwise", Method::Radial360, Origin::First, true, 0.25f, 0.25f, {25, 25}},
        {"ring from the bottom, anticlockwise", Method::Radial360, Origin::First, false, 0.25f, 0.25f, {75, 25}},
        {"ring from the top, half", Method::Radial360, Origin::Third, true, 0.5f, 0.5f, {75, 50}},
        {"ring from the left, three quarters",
         Method::Radial360,
         Origin::Second,
         true,
         0.75f,
         0.75f,
         {50 + 25 / 3.0f, 50 + 25 / 3.0f}},
        {"whole ring", Method::Radial360, Origin::Fourth, false, 1, 1, {50, 50}},
        {"quarter from the bottom-left corner",
         Method::Radial90,
         Origin::First,
         true,
         0.5f,
         0.5f,
         {100 / 3.0f, 200 / 3.0f}},
        {"half disc on the bottom edge", Method::Radial180, Origin::First, true, 0.5f, 0.5f, {25, 50}},
        {"nothing", Method::Radial360, Origin::First, true, 0, 0, {0, 0}},
    };
    Picture.SetSprite(Square);
    Picture.SetType(Image::Type::Filled);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Picture.SetFillMethod(c.method);
        Picture.SetFillOrigin(c.origin);
        Picture.SetFillClockwise(c.clockwise);
        Picture.SetFillAmount(c.amount);
        const Engine::UIMesh& mesh = Picture.Mesh();
        const Coverage cover = Cover(mesh, Picture.Rect().GetRect());
        EXPECT_NEAR(cover.Share, c.share, 1e-4f);
        EXPECT_NEAR(cover.Centroid.x, c.centroid.x, 1e-2f);
        EXPECT_NEAR(cover.Centroid.y, c.centroid.y, 1e-2f);
        // The whole sprite spans the whole rectangle, so texture coordinates follow the positions.
        for (const Engine::UIVertex& vertex : mesh.Vertices()) {
            // On this square of 100 a uv of 0.3 must lie at 30, so a partial fill crops the
            // picture rather than squeezing it.
            EXPECT_NEAR(vertex.Uv.x * 100, vertex.Position.x, 1e-3f);
            EXPECT_NEAR(vertex.Uv.y * 100, vertex.Position.y, 1e-3f);
        }
    }
}

TEST_F(ImageTest, SimpleAndSlicedMeshes) {
    Picture.SetSprite(std::make_shared<Engine::Sprite>(std::make_shared<Engine::PixelTexture>(64, 32)));
    Picture.SetPreserveAspect(true);
    Picture.Rect().SetPivot({0.5f, 0});
    const auto& simple = Picture.Mesh().Vertices();
    ASSERT_EQ(simple.size(), 4u);
    // A 2:1 picture in a square, placed by the pivot: centred across, at the bottom.
    EXPECT_EQ(simple[0].Position, Vec2(-50, 0));
    // Fitted to the width, the picture is 100 by 50. The pivot halfway across makes x run from -50
    // to 50.
    EXPECT_EQ(simple[2].Position, Vec2(50, 50));

    Picture.SetSprite(Square);
    Picture.SetType(Image::Type::Sliced);
    EXPECT_EQ(Picture.Mesh().Vertices().size(), 9u * 4);
    Picture.SetFillCenter(false);
    EXPECT_EQ(Picture.Mesh().Vertices().size(), 8u * 4);
    // The two borders of 16 are the least width; a multiplier of 2 halves them.
    EXPECT_EQ(Picture.MinWidth(), 32);
    Picture.SetPixelsPerUnitMultiplier(2);
    EXPECT_EQ(Picture.MinWidth(), 16);
}

TEST_F(ImageTest, ARawImageShowsItsUvRect) {
    auto& raw = AddGraphic<Engine::RawImage>("Raw", {0, 0, 10, 10});
    raw.SetTexture(std::make_shared<Engine::PixelTexture>(256, 128));
    raw.SetUvRect({0.5f, 0, 0.5f, 0.5f});
    // The uv rectangle takes half of 256 by 128 each way, so both it and the texture must be set
    // first.
    raw.SetNativeSize();
    EXPECT_EQ(raw.Rect().Size(), Vec2(128, 64));
    const auto& vertices = raw.Mesh().Vertices();
    EXPECT_EQ(vertices[0].Uv, Vec2(0.5f, 0));
    EXPECT_EQ(vertices[2].Uv, Vec2(1, 0.5f));
}

}  // namespace
