// The make-up steps' looks as the build baked them, on the first guest in the salon: the liners sit on the eyes and
// can be painted, the highlight and the tools show where they should. The pictures go to shots/steps/ beside the
// content, to be looked at.
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/base/Environment.h"
#include "engine/base/Files.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/PixelTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/World.h"
#include "game/steps/makeup/EyeLine.h"
#include "game/steps/makeup/FaceHighLight.h"
#include "game/visit/BeautyProp.h"
#include "game/visit/CharacterController.h"
#include "game/visit/SalonFixture.h"

namespace Testing {
namespace {

using Engine::Color32;
using Engine::Rect;
using Engine::SceneObject;
using Engine::Sprite;
using Engine::Vec3;

constexpr int Liners = 6;

std::string Liner(char side, int item) {
    return std::string("Image_g1_EyeLine") + side + "_" + std::to_string(item);
}

/// Texels that a painter counts (some colour and some alpha), and those of them that one sees.
struct Paintable {
    int Counted = 0;
    int Seen = 0;
    int PureBlack = 0;
};

Paintable Count(const Sprite& sprite) {
    const auto& texture = dynamic_cast<const Engine::PixelTexture&>(*sprite.GetTexture());
    Paintable count;
    for (const Color32 texel : texture.GetPixels()) {
        if (texel.a == 0) continue;
        if (texel.r == 0 && texel.g == 0 && texel.b == 0) {
            // The faintest fringe rounds to black, and nobody sees it.
            count.PureBlack += texel.a >= 16;
            continue;
        }
        ++count.Counted;
        count.Seen += texel.a >= 40;
    }
    return count;
}

/// The baked liners themselves: no window needed.
class EyeLineArtTest : public SalonFixture {};

TEST_F(EyeLineArtTest, EveryLinerIsPaintableAndSitsOnItsEyeWithTheLeftMirroringTheRight) {
    for (int item = 0; item < Liners; ++item) {
        SCOPED_TRACE("liner " + std::to_string(item));
        const auto right = Load<Sprite>(Liner('R', item));
        const auto left = Load<Sprite>(Liner('L', item));
        for (const auto& sprite : {right, left}) {
            const auto* texture = dynamic_cast<const Engine::PixelTexture*>(sprite->GetTexture().get());
            ASSERT_TRUE(texture && texture->IsReadable()) << "the painter reads it";
            EXPECT_EQ(sprite->TextureRect(), (Rect{0, 0, float(texture->Width()), float(texture->Height())}))
                << "a whole-texture sprite";
            const Paintable count = Count(*sprite);
            EXPECT_EQ(count.PureBlack, 0) << "pure black is never counted, so it could not be drawn";
            EXPECT_GT(count.Counted, 2000);
            // The step is done at three quarters: what one sees must be enough to get there.
            EXPECT_GE(count.Seen, count.Counted * 0.8) << count.Seen << " of " << count.Counted;
        }
        // Drawn at the model's origin: the bounds are where the liner lies on the face. The rig's right eye opens
        // from x 0.7 to 2.3 around y -0.5, its upper lid at y -0.1.
        const Rect r = right->LocalBounds();
        EXPECT_LT(r.x, 0.95f);
        EXPECT_GT(r.x + r.width, 2.2f);
        EXPECT_LT(r.y, -0.12f);
        EXPECT_GT(r.y + r.height, -0.1f);
        EXPECT_LT(r.y + r.height, 0.4f) << "below the brows";
        EXPECT_GT(r.y, -1.2f) << "above the cheek";
        const Rect l = left->LocalBounds();
        constexpr float texel = 1.0f / 200;
        EXPECT_NEAR(l.x, -(r.x + r.width), texel);
        EXPECT_NEAR(l.width, r.width, texel);
        EXPECT_NEAR(l.y, r.y, texel);
        EXPECT_NEAR(l.height, r.height, texel);
    }
}

/// The first guest in the salon, drawn off screen at the reference size.
class MakeupLookTest : public SalonFixture {
protected:
    static constexpr Vec3 Overview{0, -1.2f, -14};
    static constexpr Vec3 RightEye{1.6f, -0.6f, -7};

    void SetUp() override {
        SalonFixture::SetUp();
        try {
            Engine::Display::Open({.Title = "Make-up", .Size = {720, 1280}, .Hidden = true});
        } catch (const std::exception& failure) {
            FAIL() << "The salon is drawn with OpenGL ES 3 off screen (Mesa), which failed: " << failure.what();
        }
        LoadSalon();
        _camera = Engine::Camera::Main();
        ASSERT_NE(_camera, nullptr);
        Engine::Ref<SceneObject> controller = Root("GameController");
        ASSERT_TRUE(controller);
        _guest = AddGuest("Guest_1", controller->Find("CharacterRoot").Get()).TryGet<Code::CharacterController>();
        _rack = controller->Find("BeautyProp")->TryGet<Code::BeautyProp>();
        ASSERT_TRUE(_guest && _rack);
        _highLight = _guest->Get<Code::FaceHighLightData>();
        _eyeLine = _guest->Get<Code::EyeLineData>();
        ASSERT_TRUE(_highLight && _eyeLine) << "the rig holds both steps' data";
    }

    static Engine::Ref<SceneObject> Root(const std::string& name) {
        for (const auto& object : Engine::Service<Engine::World>().ActiveScene().Roots()) {
            if (object->Name() == name) return object.get();
        }
        return nullptr;
    }

    std::shared_ptr<Engine::PixelTexture> Shoot(const std::string& name, Vec3 camera) {
        _camera->GetTransform().SetLocalPosition(camera);
        Step();
        auto picture = Engine::Service<Engine::Graphics>().CaptureScreen();
        const Engine::Path file =
            Engine::Service<Engine::Environment>().ContentDir.parent_path() / "shots" / "steps" / (name + ".png");
        Engine::Files::Write(file, picture->EncodePng());
        return picture;
    }

    /// The world point (x, y) on z = 0 from the camera at (cx, cy, z), in screen pixels from the bottom-left.
    static std::pair<int, int> Pixel(Vec3 camera, float x, float y) {
        const float perUnit = 640.0f / (-camera.z * 0.57735f);
        return {static_cast<int>(360 + (x - camera.x) * perUnit), static_cast<int>(640 + (y - camera.y) * perUnit)};
    }

    static Color32 At(const Engine::PixelTexture& picture, std::pair<int, int> pixel) {
        return picture.GetPixel(pixel.first, pixel.second);
    }

    Engine::Camera* _camera = nullptr;
    Code::CharacterController* _guest = nullptr;
    Code::BeautyProp* _rack = nullptr;
    Engine::Ref<Code::FaceHighLightData> _highLight;
    Engine::Ref<Code::EyeLineData> _eyeLine;
};

TEST_F(MakeupLookTest, TheHighlightLightensTheHighPlanesOfTheFaceAndNothingElse) {
    _highLight->GetObject().SetActive(true);
    _highLight->Init();
    const auto before = Shoot("HighLight-Before", Overview);
    _highLight->Tips->SetActive(true);
    _highLight->SetHighLight(0.5f);
    Shoot("HighLight-During", Overview);
    _highLight->ShowFinished();
    const auto after = Shoot("HighLight-After", Overview);

    const auto brighter = [&](float x, float y) {
        const Color32 a = At(*before, Pixel(Overview, x, y));
        const Color32 b = At(*after, Pixel(Overview, x, y));
        return (b.r + b.g + b.b) - (a.r + a.g + a.b);
    };
    EXPECT_GT(brighter(2.38f, -1.5f), 30) << "the right cheekbone";
    EXPECT_GT(brighter(-2.38f, -1.5f), 30) << "the left cheekbone";
    EXPECT_GT(brighter(0, -0.96f), 20) << "the bridge of the nose";
    EXPECT_EQ(brighter(1.5f, -0.5f), 0) << "not over the eye";
    EXPECT_EQ(brighter(0, -3.05f), 0) << "not over the mouth";
    EXPECT_EQ(brighter(4.2f, -1.5f), 0) << "not beside the face";
}

TEST_F(MakeupLookTest, EveryLinerDrawsAlongTheUpperLashesOfBothEyes) {
    const auto bare = Shoot("EyeLine-Bare", RightEye);
    Shoot("EyeLine-BareBoth", {0, -0.6f, -9});
    for (int item = 0; item < Liners; ++item) {
        SCOPED_TRACE("liner " + std::to_string(item));
        _eyeLine->ShowFinished(Load<Sprite>(Liner('L', item)), Load<Sprite>(Liner('R', item)));
        const auto close = Shoot("EyeLine-" + std::to_string(item), RightEye);
        Shoot("EyeLine-" + std::to_string(item) + "-Both", {0, -0.6f, -9});
        // Changed along the upper lid and out to the corner, once lined; the iris and the cheek as they were.
        const auto changed = [&](Rect area) {
            long sum = 0;
            int count = 0;
            const auto [x0, y0] = Pixel(RightEye, area.x, area.y);
            const auto [x1, y1] = Pixel(RightEye, area.x + area.width, area.y + area.height);
            for (int y = y0; y < y1; ++y) {
                for (int x = x0; x < x1; ++x, ++count) {
                    const Color32 a = bare->GetPixel(x, y);
                    const Color32 b = close->GetPixel(x, y);
                    sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
                }
            }
            return static_cast<float>(sum) / static_cast<float>(std::max(count, 1));
        };
        EXPECT_GT(changed({0.9f, -0.25f, 1.6f, 0.35f}), 12) << "along the upper lid";
        EXPECT_EQ(changed({1.38f, -0.62f, 0.24f, 0.2f}), 0) << "the iris stays clear";
        EXPECT_EQ(changed({1.4f, -1.5f, 0.6f, 0.3f}), 0) << "the cheek stays clear";
    }
}

TEST_F(MakeupLookTest, TheToolsHoldTheirWorkingPointAtTheFinger) {
    Code::FaceHighLightProp& brush = *_rack->Get<Code::FaceHighLightProp>();
    brush.Init();
    brush.Holder->SetActive(true);
    brush.SetWorking(true);
    brush.Holder->GetTransform().SetLocalPosition({2.3f, -1.5f, 0});
    Step(20);
    const auto swayOf = [](const Engine::SceneObject& part) {
        return std::abs(part.GetTransform().LocalEulerAngles().z);
    };
    const Engine::Ref<SceneObject> bristles = brush.Holder->Find("Brush/Bristles");
    EXPECT_GT(swayOf(*bristles), 1) << "the bristles sway while the brush works";
    const auto withBrush = Shoot("HighLight-Brush", Overview);
    // The bristles' tip at the finger; the handle runs down to the right.
    const Color32 tip = At(*withBrush, Pixel(Overview, 2.3f, -1.55f));
    const Color32 handle = At(*withBrush, Pixel(Overview, 4.08f, -4.58f));
    EXPECT_GT(tip.r, tip.b) << "bristles";
    EXPECT_GT(handle.r, handle.g + 60) << "the rose handle";
    brush.GetObject().SetActive(false);

    Code::EyeLineProp& pen = *_rack->Get<Code::EyeLineProp>();
    pen.Init();
    EXPECT_FLOAT_EQ(pen.TriggerSize, 0.15f) << "the brush radius from the tip's trigger";
    pen.Holder->SetActive(true);
    pen.Holder->GetTransform().SetLocalPosition({1.9f, -0.15f, 0});
    Step(30);
    EXPECT_GT(swayOf(*pen.Holder->Find("Pen")), 0.5f) << "the pen rocks as a hand draws";
    const auto withPen = Shoot("EyeLine-Pen", RightEye);
    const Color32 felt = At(*withPen, Pixel(RightEye, 1.92f, -0.2f));
    EXPECT_LT(felt.r + felt.g + felt.b, 300) << "the dark felt tip at the finger";
    EXPECT_EQ(pen.Trigger->GetTransform().Position(), Vec3(1.9f, -0.15f, 0));
}

}  // namespace
}  // namespace Testing
