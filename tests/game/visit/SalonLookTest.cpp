/*
 * Renders the salon with a guest in it and checks a few pixel colours in the captured pictures.
 * SetUp opens a hidden display, loads the scene and puts the guest under its character root; the
 * tests then move the main camera from spot to spot through Shoot, which returns the picture and
 * writes it as a PNG. Some shots have their colours tested, and the others are only written out.
 */
#include "engine/base/Environment.h"
#include "engine/base/Files.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/PixelTexture.h"
#include "game/visit/CharacterController.h"
#include "game/visit/EyeController.h"
#include "game/visit/SalonFixture.h"

namespace Testing {
namespace {

using Engine::Color32;
using Engine::SceneObject;
using Engine::Vec3;

/// The salon and its first guest as the player sees them, drawn off screen at the reference size. Each picture is
/// also written to shots/rig/ beside the content, to be looked at.
class SalonLookTest : public SalonFixture {
protected:
    // The base SetUp comes first because the scene and the guest are both loaded from the package
    // it initializes. A fatal failure in here makes GoogleTest skip the test body, so a display
    // that cannot open ends the test with this message.
    void SetUp() override {
        SalonFixture::SetUp();
        try {
            Engine::Display::Open({.Title = "Salon", .Size = {720, 1280}, .Hidden = true});
        } catch (const std::exception& failure) {
            FAIL() << "The salon is drawn with OpenGL ES 3 off screen (Mesa), which failed: " << failure.what();
        }
        LoadSalon();
        _camera = Engine::Camera::Main();
        ASSERT_NE(_camera, nullptr);
        Engine::Ref<SceneObject> root = Scene("GameController")->Find("CharacterRoot");
        ASSERT_TRUE(root);
        _guest = AddGuest("Guest_1", root.Get()).TryGet<Code::CharacterController>();
    }

    // Compares the names of the active scene's roots only, not their children; the first match
    // wins, and no match gives null.
    static Engine::Ref<SceneObject> Scene(const std::string& root) {
        for (const auto& object : Engine::Service<Engine::World>().ActiveScene().Roots()) {
            if (object->Name() == root) return object.get();
        }
        return nullptr;
    }

    // The frame must be stepped between moving the camera and capturing, or the picture would
    // still show the previous view. The name becomes the file name, so each shot needs its own.
    std::shared_ptr<Engine::PixelTexture> Shoot(const std::string& name, Vec3 camera) {
        _camera->GetTransform().SetLocalPosition(camera);
        Step();
        auto picture = Engine::Service<Engine::Graphics>().CaptureScreen();
        const Engine::Path file =
            Engine::Service<Engine::Environment>().ContentDir.parent_path() / "shots" / "rig" / (name + ".png");
        Engine::Files::Write(file, picture->EncodePng());
        return picture;
    }

    /// Screen pixels from the bottom-left, as the captures have them.
    static Color32 At(const Engine::PixelTexture& picture, int x, int y) { return picture.GetPixel(x, y); }

    Engine::Camera* _camera = nullptr;
    Code::CharacterController* _guest = nullptr;
};

TEST_F(SalonLookTest, TheGuestAtTheOverviewWithHerEyesOpenClosedAndLooking) {
    static constexpr Vec3 overview{0, -1.2f, -14};
    const auto open = Shoot("Overview", overview);
    // The world point (x, y) on z = 0 lies at pixel 360 + x × 79.1, 640 + (y + 1.2) × 79.1 from the overview.
    const auto pixel = [](float x, float y) {
        // The casts drop the fraction: the eye at (1.5, -0.5) gives 478.7 and 695.4, so pixel
        // (478, 695).
        return std::pair{static_cast<int>(360 + x * 79.14f), static_cast<int>(640 + (y + 1.2f) * 79.14f)};
    };
    const auto [eyeX, eyeY] = pixel(1.5f, -0.5f);
    const Color32 pupil = At(*open, eyeX, eyeY);
    // The three channels add up to 765 at most, so a sum below 200 means a dark pixel.
    EXPECT_LT(pupil.r + pupil.g + pupil.b, 200) << "the pupil in the middle of the eye";
    const auto [cheekX, cheekY] = pixel(2.0f, -2.1f);
    const Color32 cheek = At(*open, cheekX, cheekY);
    EXPECT_GT(cheek.r, cheek.b + 40) << "skin on the cheek";

    Code::EyeController& eyes = *_guest->EyeController;
    eyes.EyeClosing();
    const auto closed = Shoot("OverviewEyesClosed", overview);
    const Color32 lid = At(*closed, eyeX, eyeY);
    // Read at the same pixel as the pupil, so only the closing of the eye can turn it from dark to
    // skin.
    EXPECT_GT(lid.r, lid.b + 30) << "skin over the closed eye";

    eyes.EyeOpening();
    eyes.GetTransform().SetLocalPosition(Vec3(0.2f, 0.05f, 0));
    Shoot("OverviewLookingUpRight", overview);
    eyes.GetTransform().SetLocalPosition(Vec3(-0.2f, -0.07f, 0));
    Shoot("OverviewLookingDownLeft", overview);
    eyes.Stop(true);
    // As the eyeliner step sees the right eye.
    Shoot("RightEyeClose", {1.5f, -0.5f, -7});
}

TEST_F(SalonLookTest, TheSalonAlongTheFlightIn) {
    const auto start = Shoot("FlightStart", {-18, -1.2f, -18});
    // Rows count from the bottom, so 1000 of 1280 lies in the upper part of the picture.
    const Color32 wall = At(*start, 360, 1000);
    EXPECT_GT(wall.r, 200) << "the salon, not the camera's clear colour alone";
    Shoot("FlightHalfway", {-9, -1.2f, -18});
    Shoot("FlightPause", {0, -1.2f, -21});
    Shoot("Photo", {0, -2, -20});
}

}  // namespace
}  // namespace Testing
