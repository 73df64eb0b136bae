/*
 * Draws small scenes into pictures and checks their pixels, size and format, then the names and
 * places under which they are saved, and finally the geometry that decides whether a box is in
 * view. Captures go through the camera extension or the screenshot helper; saved files are decoded
 * again and compared with what was captured. File names come from the test's clock, so they can be
 * spelled out in full. The last tests need no picture: they compare box positions, corners and a
 * sprite's colour.
 */
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/extensions/CameraExtension.h"
#include "core/extensions/OthersExtension.h"
#include "core/extensions/ScreenshotHelper.h"
#include "desktop/JavaStandIns.h"
#include "engine/base/Service.h"
#include "engine/graphics/GraphicsFixture.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/services/JavaBridge.h"

namespace Testing {
namespace {

using namespace Core;
using Engine::Color;
using Engine::Projection;
using Engine::Vec3;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class CameraCaptureTest : public GraphicsTest {
protected:
    CameraCaptureTest() {
        // The picture names follow the local clock; the tests read it in one zone.
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }

    /// A clear background with an opaque red square in the middle and a half-clear green one at the left.
    Engine::Camera& Scene() {
        // The view is 10 units high and 5.625 wide. In a picture of 90 by 160 that makes 16 pixels
        // a unit, with the origin at pixel (45, 80).
        Engine::Camera& camera = AddCamera(Projection::Orthographic, Color::Clear());
        AddSprite({0, 0, 0}, {1, 0, 0, 1}, 2);
        AddSprite({-2, 0, 0}, {0, 1, 0, 0.5f}, 1);
        return camera;
    }

    static std::vector<std::string> FilesIn(const Engine::Path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
        return names;
    }
};

TEST_F(CameraCaptureTest, ATransparentCaptureKeepsCleanEdgesAndTheCameraKeepsItsTarget) {
    Engine::Camera& camera = Scene();
    const auto picture = CameraExtension::CaptureCamera(camera, 90, 160, true);
    ASSERT_EQ(picture->Size(), Engine::Vec2i(90, 160));
    EXPECT_EQ(picture->Format(), Engine::TextureFormat::Rgba8);
    EXPECT_THAT(picture->GetPixel(45, 80), NearColor(Red, 0));
    EXPECT_THAT(picture->GetPixel(5, 5), NearColor(Clear, 0));
    // The green square's centre at x = -2 lies 2 * 16 = 32 pixels left of the middle. Colour
    // multiplied by alpha would give a green of about 128 here instead of 255.
    EXPECT_THAT(picture->GetPixel(45 - 32, 80), NearColor((Engine::Color32{0, 255, 0, 128}), 2))
        << "straight colour: half clear, but not darkened";
    // The camera had no target before the capture and must have none after it, or it would go on
    // drawing into the picture.
    EXPECT_EQ(camera.TargetTexture(), nullptr);

    // Without the last argument the capture is opaque: the format has no alpha, and the clear
    // background comes out black.
    const auto opaque = CameraExtension::CaptureCamera(camera, 30, 40);
    EXPECT_EQ(opaque->Format(), Engine::TextureFormat::Rgb8);
    EXPECT_THAT(opaque->GetPixel(0, 0), NearColor(Black, 0));

    // A camera with a target of its own is drawn at that size and keeps it, whichever form is used.
    const auto own = std::make_shared<Engine::RenderTexture>(45, 80);
    camera.SetTargetTexture(own);
    const auto whole = CameraExtension::CaptureCamera(camera, true);
    EXPECT_EQ(whole->Size(), Engine::Vec2i(45, 80));
    EXPECT_THAT(whole->GetPixel(22, 40), NearColor(Red, 0));
    // A size given by the caller wins over that of the camera's own target, which is back in place
    // afterwards.
    EXPECT_EQ(CameraExtension::CaptureCamera(camera, 10, 10)->Size(), Engine::Vec2i(10, 10));
    EXPECT_EQ(camera.TargetTexture(), own);
}

TEST_F(CameraCaptureTest, CapturesHandedToACallbackAreOpaque) {
    Engine::Camera& camera = Scene();
    std::shared_ptr<Engine::PixelTexture> captured;
    ScreenshotHelper::CaptureWithCamera(
        camera, [&](auto picture) { captured = std::move(picture); }, 18, 32);
    // Checked without a step in between: the callback has run by the time the call returns.
    ASSERT_TRUE(captured);
    EXPECT_EQ(captured->Size(), Engine::Vec2i(18, 32));
    EXPECT_EQ(captured->Format(), Engine::TextureFormat::Rgb8);
    // The callback and the size may be left out; the call has just to get through.
    ScreenshotHelper::CaptureWithCamera(camera);
}

TEST_F(CameraCaptureTest, GallerySavesAreNamedByTheLocalTimeAndIndexed) {
    Engine::JavaBridge& java = Engine::Service<Engine::JavaBridge>();
    // Registered before the first save, because saving to the gallery also asks the Java side to
    // index the file.
    Desktop::RegisterJavaStandIns(java);
    const auto picture = CameraExtension::CaptureCamera(Scene(), 90, 160, true);

    const Engine::Path file = ScreenshotHelper::SaveImageToGallery(*picture);
    EXPECT_EQ(file, Folders.PicturesDir / "20240601_100000.png");
    const auto decoded = Engine::PixelTexture::Decode(Engine::Files::Read(file));
    ASSERT_EQ(decoded->Size(), picture->Size());
    // The pixels must match exactly, the half-clear ones included: the file keeps both colour and
    // alpha without loss.
    EXPECT_TRUE(std::ranges::equal(decoded->GetPixels(), picture->GetPixels()));

    // Within the same second the name is the same, and the newer picture replaces the older.
    StepSeconds(0.5f);
    // At 8 by 8 this picture differs in size from the first, which shows below whose content the
    // shared file name holds.
    const auto other = CameraExtension::CaptureCamera(AddCamera(Projection::Orthographic, Color{0, 0, 1, 1}), 8, 8);
    OthersExtension::SaveToGallery(*other);
    OthersExtension::SaveToGallery(*other, "Album_3");
    EXPECT_THAT(FilesIn(Folders.PicturesDir), ::testing::UnorderedElementsAre("20240601_100000.png", "Album_3.png"));
    EXPECT_EQ(Engine::PixelTexture::Decode(Engine::Files::Read(file))->Size(), Engine::Vec2i(8, 8));

    // The index requests are handled apart from the saving calls, so the log is counted after the
    // bridge has finished them.
    java.WaitUntilIdle();
    // Two saves under the same name, two index requests, although one file is left.
    EXPECT_EQ(Logs.Take("nothing to index on the desktop: " + file.string()), 2);
    EXPECT_EQ(Logs.Take("Album_3.png"), 1);
}

TEST_F(CameraCaptureTest, LocalSavesGoWhereTheyAreToldOrIntoTheDataFolder) {
    const auto picture = Solid(Red, {3, 2});
    OthersExtension::SaveToLocal(*picture, Dir.Path() / "shots" / "a.png");
    // The folder "shots" was not there before, so the save made it. Pixel (2, 1) is the far corner
    // of the 3 by 2 picture.
    EXPECT_EQ(Engine::PixelTexture::Decode(Engine::Files::Read(Dir.Path() / "shots" / "a.png"))->GetPixel(2, 1), Red);

    OthersExtension::SaveToLocal(*picture, "");
    EXPECT_EQ(Logs.Take("存储路径为空,保存到默认路径:" + Folders.DataDir.string()), 1);
    // A save into the default folder is named by the clock, just as in the gallery.
    EXPECT_TRUE(std::filesystem::exists(Folders.DataDir / "20240601_100000.png"));

    EXPECT_THAT([&] { OthersExtension::SaveToLocal(*picture, "bare.png"); },
                ThrowsMessage<Engine::Error>(HasSubstr("names no folder")));
}

TEST_F(CameraCaptureTest, TheViewBoxCountsItsSidesAsInside) {
    Engine::Camera& camera = AddCamera(Projection::Orthographic);  // at (0, 0, -10), 5 up and 2.8125 across
    camera.SetFarClip(20);
    auto& flat = Engine::SceneObject::Create("Flat").AddComponent<Engine::BoxCollider2D>();
    struct Case {
        Vec3 Position;
        bool Seen;
    };
    // A box is seen as long as it touches the view: 3.3125 - 0.5 is exactly the side at 2.8125,
    // while 3.32 - 0.5 = 2.82 lies beyond it. The far plane is at z = -10 + 20 = 10, and the flat
    // box has no depth to reach back with, so 10.01 is already outside.
    const Case cases[] = {
        {{0, 0, 0}, true},      {{3.3125f, 0, 0}, true},  // its half width of 0.5 touches the side
        {{3.32f, 0, 0}, false}, {{0, -5.5f, 0}, true},   {{0, 5.6f, 0}, false},
        {{0, 0, 10}, true},     {{0, 0, 10.01f}, false},
    };
    for (const Case& c : cases) {
        flat.GetTransform().SetPosition(c.Position);
        EXPECT_EQ(CameraExtension::ObjIsView(camera, flat), c.Seen) << c.Position.x << " " << c.Position.y;
    }
    auto& solid = Engine::SceneObject::Create("Solid").AddComponent<Engine::BoxCollider>();
    // With a half depth of 0.5 the near face is at 10.5 - 0.5 = 10; moved to 10.6 it is at 10.1,
    // past the far plane.
    solid.GetTransform().SetPosition({0, 0, 10.5f});
    EXPECT_TRUE(CameraExtension::ObjIsView(camera, solid)) << "its near face lies on the far plane";
    solid.GetTransform().SetPosition({0, 0, 10.6f});
    EXPECT_FALSE(CameraExtension::ObjIsView(camera, solid));

    camera.SetNearClip(1);
    const auto corners = CameraExtension::GetOrthographicCameraVertices(camera);
    const float w = 5 * camera.Aspect();
    // The first four corners lie in the camera's own plane at z = -10, not in the near plane.
    // Index 0 is the upper left one and 3 the lower right.
    EXPECT_NEAR(glm::distance(corners[0], Vec3(-w, 5, -10)), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(corners[3], Vec3(w, -5, -10)), 0, 1e-4f);
    // The near plane is 1 in front of the camera: -10 + 1 = -9.
    EXPECT_NEAR(glm::distance(corners[4], Vec3(0, 0, -9)), 0, 1e-4f) << "the middle of the near plane";
}

TEST(BoxCornersTest, ListsTheCornersBySignsXYThenZ) {
    const auto corners = Core::Detail::BoxCorners({10, 20, 30}, {1, 2, 3});
    // The arguments are the centre and the half sizes. Plus comes before minus, y changes fastest,
    // then x, then z: index 5 is (10 + 1, 20 - 2, 30 - 3) = (11, 18, 27).
    const Vec3 expected[] = {{11, 22, 33}, {11, 18, 33}, {9, 22, 33}, {9, 18, 33},
                             {11, 22, 27}, {11, 18, 27}, {9, 22, 27}, {9, 18, 27}};
    for (std::size_t i = 0; i < corners.size(); ++i) EXPECT_EQ(corners[i], expected[i]) << i;
}

TEST_F(CameraCaptureTest, AlphaKeepsTheColour) {
    Engine::SpriteRenderer& sprite = AddSprite({0, 0, 0}, {1, 0, 0, 1});
    // The same sprite comes back, so that calls can be chained.
    EXPECT_EQ(&OthersExtension::Alpha(sprite, 0), &sprite);
    EXPECT_EQ(sprite.GetColor(), (Color{1, 0, 0, 0}));
}

}  // namespace
}  // namespace Testing
