/*
 * Checks cameras from both sides: the arithmetic that converts between world and screen points,
 * and the pictures actually rendered. The placement test ties the two together by looking for a
 * sprite's color at the pixel the arithmetic predicts. Other tests cover the way back from screen
 * to world, layer masks, capture targets and the choice of the main camera. Screen points are
 * measured in pixels with y pointing up, and their z is the distance in front of the camera.
 */
#include "GraphicsFixture.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/RenderTexture.h"

namespace Testing {
namespace {

using Engine::Projection;
using Engine::Vec2;
using Engine::Vec3;

class CameraTest : public GraphicsTest {};

// One parameterized case; the name becomes part of the test's name.
struct Placement {
    const char* Name;
    Projection Kind;
    Vec3 World;
    /// Worked out by hand for a 90×160 target and a camera at z = -10.
    Vec2 Screen;
};

// Orthographic: 5 units up, 5 × 90/160 = 2.8125 across. Perspective: at 10 units, tan 30° × 10 = 5.7735 up and
// 3.2476 across; a sprite 10 units further (z = 10) appears at half the offset.
const Placement placements[] = {
    {"OrthographicRightAndUp", Projection::Orthographic, {2, 3, 0}, {45 + 2 / 2.8125f * 45, 80 + 3 / 5.0f * 80}},
    {"OrthographicLeftAndDown", Projection::Orthographic, {-1.5f, -4, 0}, {45 - 1.5f / 2.8125f * 45, 80 - 64}},
    {"PerspectiveOnThePlane", Projection::Perspective, {2, 3, 0}, {45 + 2 / 3.2476f * 45, 80 + 3 / 5.7735f * 80}},
    {"PerspectiveFurtherAway", Projection::Perspective, {2, 3, 10}, {45 + 1 / 3.2476f * 45, 80 + 1.5f / 5.7735f * 80}},
};

// Adds the parameter to the fixture, so the other camera tests keep running once each.
class CameraPlacementTest : public CameraTest, public testing::WithParamInterface<Placement> {};

TEST_P(CameraPlacementTest, ASpriteAppearsWhereTheCameraPutsIt) {
    const Placement& p = GetParam();
    Engine::Camera& camera = AddCamera(p.Kind);
    AddSprite(p.World, Engine::Color{1, 0, 0, 1}, 0.3f);

    const Vec3 screen = camera.WorldToScreenPoint(p.World);
    EXPECT_NEAR(screen.x, p.Screen.x, 0.01f);
    EXPECT_NEAR(screen.y, p.Screen.y, 0.01f);
    // The camera stands at z = -10, so a sprite at z = 10 is 20 units away.
    EXPECT_NEAR(screen.z, p.World.z + 10, 1e-4f);

    const auto picture = camera.Capture(ScreenPixels);
    EXPECT_EQ(picture->Format(), Engine::TextureFormat::Rgb8);
    // A tolerance of 0 asks for the exact color, so the pixel must lie fully inside the sprite.
    EXPECT_THAT(At(*picture, p.Screen), NearColor(Red, 0));
    // Mirrored across either axis, the sprite would be here instead.
    EXPECT_THAT(At(*picture, {90 - p.Screen.x, p.Screen.y}), NearColor(Black, 0));
    // For the first case the sprite is at (77, 128), and the two mirrored pixels are (13, 128) and
    // (77, 32).
    EXPECT_THAT(At(*picture, {p.Screen.x, 160 - p.Screen.y}), NearColor(Black, 0));
}

INSTANTIATE_TEST_SUITE_P(Cases, CameraPlacementTest, testing::ValuesIn(placements),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
    Engine::Camera& camera = AddCamera(Projection::Perspective);
    // An offset, a turn about all three axes and a partial viewport make sure that no step of the
    // conversion is hidden by a zero or an identity.
    camera.GetTransform().SetPosition({1, -2, -12});
    camera.GetTransform().SetEulerAngles({10, -20, 15});
    camera.SetViewportRect({0.25f, 0.1f, 0.5f, 0.8f});
    for (const Projection kind : {Projection::Perspective, Projection::Orthographic}) {
        camera.SetProjection(kind);
        for (const Vec3 world : {Vec3(0, 0, 0), Vec3(1.5f, -0.5f, 2), Vec3(-3, 4, 20)}) {
            const Vec3 screen = camera.WorldToScreenPoint(world);
            // The z from the forward conversion has to be passed back, since it selects the point
            // among all those that share the pixel.
            const Vec3 back = camera.ScreenToWorldPoint(screen);
            EXPECT_NEAR(glm::distance(back, world), 0, 1e-3f) << static_cast<int>(kind);
            const Engine::Ray ray = camera.ScreenPointToRay(Vec2(screen));
            // The cross product vanishes when both vectors are parallel, which means that the
            // world point lies on the line of the ray.
            EXPECT_NEAR(glm::length(glm::cross(ray.Direction, world - ray.Origin)), 0, 1e-3f);
        }
    }
}

TEST_F(CameraTest, ScreenPointsMeetTheSpritePlane) {
    Engine::Camera& camera = AddCamera(Projection::Perspective);
    // The middle of a 90×160 target, looked through straight ahead, meets the plane at the origin.
    const std::optional<Vec3> centre = camera.ScreenToPlane({45, 80});
    ASSERT_TRUE(centre);
    EXPECT_NEAR(glm::distance(*centre, Vec3(0)), 0, 1e-4f);
    const std::optional<Vec3> top = camera.ScreenToPlane({45, 160});
    ASSERT_TRUE(top);
    // The top edge is 30° above the axis: 10 × tan 30° = 5.7735.
    EXPECT_NEAR(top->y, 5.7735f, 1e-3f);

    camera.GetTransform().SetEulerAngles({0, 180, 0});  // looking away from the plane
    // The plane is now behind the camera, so there is no point, rather than one found by following
    // the ray backwards.
    EXPECT_FALSE(camera.ScreenToPlane({45, 80}));
}

TEST_F(CameraTest, DrawsOnlyTheLayersOfItsMask) {
    Engine::Camera& camera = AddCamera(Projection::Orthographic);
    AddSprite({-1, 0, 0}, {1, 0, 0, 1}, 1, Engine::Layer::Default);
    AddSprite({1, 0, 0}, {0, 0, 1, 1}, 1, Engine::Layer::UI);
    // Computed once, because changing the mask does not move the camera. The sprites stand 16
    // pixels either side of the middle, at x = 29 and x = 61.
    const Vec2 left(camera.WorldToScreenPoint({-1, 0, 0})), right(camera.WorldToScreenPoint({1, 0, 0}));

    // Covers both layers, one alone, everything but that one, and none, where only the black
    // background remains.
    const struct {
        Engine::LayerMask Mask;
        Engine::Color32 Left, Right;
    } cases[] = {
        {Engine::AllLayers, Red, Blue},
        {Engine::MaskOf(Engine::Layer::Default), Red, Black},
        {Engine::AllLayers & ~Engine::MaskOf(Engine::Layer::Default), Black, Blue},
        {0, Black, Black},
    };
    for (const auto& c : cases) {
        camera.SetCullingMask(c.Mask);
        const auto picture = camera.Capture(ScreenPixels);
        EXPECT_THAT(At(*picture, left), NearColor(c.Left, 0)) << c.Mask;
        EXPECT_THAT(At(*picture, right), NearColor(c.Right, 0)) << c.Mask;
    }
}

TEST_F(CameraTest, CapturesLeaveTheTargetAsItWas) {
    // The green background makes a cleared pixel recognizable in the captures below.
    Engine::Camera& camera = AddCamera(Projection::Orthographic, {0, 1, 0, 1});
    EXPECT_EQ(camera.Capture({30, 20})->Size(), Engine::Vec2i(30, 20));
    // Capturing at a given size must not leave a target behind on the camera.
    EXPECT_EQ(camera.TargetTexture(), nullptr);
    EXPECT_EQ(camera.Capture()->Size(), ScreenPixels);

    const auto own = std::make_shared<Engine::RenderTexture>(16, 8);
    camera.SetTargetTexture(own);
    // With a texture of its own, the camera's capture takes that texture's size, and the texture
    // holds the same picture afterwards.
    const auto picture = camera.Capture(true);
    EXPECT_EQ(camera.TargetTexture(), own);
    EXPECT_EQ(picture->Size(), Engine::Vec2i(16, 8));
    EXPECT_THAT(picture->GetPixel(3, 3), NearColor(Green, 0));
    EXPECT_THAT(own->ReadBack()->GetPixel(3, 3), NearColor(Green, 0));
}

TEST_F(CameraTest, TheMainCameraIsTheTaggedOne) {
    EXPECT_EQ(Engine::Camera::Main(), nullptr);
    Engine::Camera& offscreen = AddCamera(Projection::Orthographic);
    // A camera that draws into a texture is not picked as the main one, even when it is the only
    // camera.
    offscreen.SetTargetTexture(std::make_shared<Engine::RenderTexture>(4, 4));
    EXPECT_EQ(Engine::Camera::Main(), nullptr);
    Engine::Camera& first = AddCamera(Projection::Perspective);
    Engine::Camera& tagged = AddCamera(Projection::Perspective);
    // Neither has the tag yet, so the one made first is chosen.
    EXPECT_EQ(Engine::Camera::Main(), &first);
    tagged.GetObject().SetTag("MainCamera");
    EXPECT_EQ(Engine::Camera::Main(), &tagged);
    // A disabled camera is passed over despite its tag, and the choice falls back to the first
    // one.
    tagged.SetEnabled(false);
    EXPECT_EQ(Engine::Camera::Main(), &first);
}

}  // namespace
}  // namespace Testing
