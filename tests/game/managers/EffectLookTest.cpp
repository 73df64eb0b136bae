#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/CoreTypes.h"
#include "core/panels/UIManager.h"
#include "core/resources/ResManager.h"
#include "engine/base/Environment.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/base/Service.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/PixelTexture.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/package/PackageManager.h"
#include "engine/ui/RectTransform.h"
#include "game/GameTypes.h"
#include "game/managers/EffectManager.h"
#include "loader/Init.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using Code::EffectManager;
using Code::EffectMode;
using Engine::Color32;
using Engine::Vec2;
using Engine::Vec3;

/// The effects and the red dot drawn from the baked content over a stand-in of the salon: the perspective camera of
/// the overview, an oval face of the rig's size under a head of hair, and the UI. Each picture is also written to
/// shots/fx/ beside the content, to be looked at.
class EffectLookTest : public EngineTest {
protected:
    void SetUp() override {
        static const bool registered = (Core::RegisterTypes(), Code::RegisterTypes(), true);
        (void)registered;
        try {
            Engine::Display::Open({.Title = "Effects", .Size = {720, 1280}, .Hidden = true});
        } catch (const std::exception& failure) {
            FAIL() << "The effects are drawn with OpenGL ES 3 off screen (Mesa), which failed: " << failure.what();
        }
        auto& packages = Engine::Service<Engine::PackageManager>();
        packages.Initialize();
        const auto initialized = packages.CreatePackage("DefaultPackage").InitializeAsync({});
        ASSERT_TRUE(initialized->IsSucceeded()) << initialized->Error();
        Engine::SceneObject::Create("Boot").AddComponent<Core::Init>();
        Core::ResManager::Instance().Init();
        Core::UIManager::Instance().Init();
        EffectManager::Instance().Init();
        ASSERT_TRUE(StepUntil([] { return EffectManager::Instance().HasPool(EffectMode::ColorPaper); }, 2));
        Engine::Random::Seed(11);
        AddSalon();
    }

    /// The salon's overview camera and a face that fills the rig's landmarks: 6.4 across at y −0.8, from the chin at
    /// −4.5 to the hairline at 2.7, the top of the hair at 4.8, shoulders from −6.8.
    void AddSalon() {
        Engine::SceneObject& eye = Engine::SceneObject::Create("Main Camera");
        eye.SetTag("MainCamera");
        eye.GetTransform().SetPosition(CameraPosition);
        auto& camera = eye.AddComponent<Engine::Camera>();
        camera.SetBackgroundColor(*Engine::Color::FromHex("#fbd0d2"));
        camera.SetNearClip(0.3f);
        camera.SetFarClip(100);
        AddOval("Hair", {0, 0.2f}, {8.4f, 10.4f}, "#9a5b36", "#6e3b22", 0);
        AddOval("Shoulders", {0, -9.6f}, {11, 6.4f}, "#8fe6cb", "#2fae92", 1);
        AddOval("Face", {0, -0.9f}, {6.4f, 7.4f}, "#f8d6bd", "#e3a98c", 2);
    }

    /// An oval sprite, lit at the top and shaded towards its rim, `size` world units across.
    static void AddOval(const std::string& name, Vec2 center, Vec2 size, const char* light, const char* shade,
                        int order) {
        constexpr float texelsPerUnit = 40;
        const Engine::Vec2i texels(static_cast<int>(size.x * texelsPerUnit), static_cast<int>(size.y * texelsPerUnit));
        auto picture = std::make_shared<Engine::PixelTexture>(texels.x, texels.y);
        const Engine::Color top = *Engine::Color::FromHex(light);
        const Engine::Color rim = *Engine::Color::FromHex(shade);
        for (int y = 0; y < texels.y; ++y) {
            for (int x = 0; x < texels.x; ++x) {
                const Vec2 at((x + 0.5f) / texels.x * 2 - 1, (y + 0.5f) / texels.y * 2 - 1);
                const float reach = glm::length(at);
                const float alpha = std::clamp((1 - reach) * texelsPerUnit * std::min(size.x, size.y) / 2, 0.0f, 1.0f);
                Engine::Color color =
                    Engine::Lerp(top, rim, std::clamp(reach * reach * 0.8f - at.y * 0.2f, 0.0f, 1.0f));
                color.a = alpha;
                picture->SetPixel(x, y, Color32::From(color));
            }
        }
        Engine::SceneObject& object = Engine::SceneObject::Create(name);
        object.GetTransform().SetPosition(Vec3(center, 0));
        auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
        renderer.SetSprite(std::make_shared<Engine::Sprite>(
            picture, Engine::Rect{0, 0, float(texels.x), float(texels.y)}, Vec2(0.5f), texelsPerUnit));
        renderer.SetSortingOrder(order);
    }

    /// A copy of the baked template under the UI layer.
    static Engine::SceneObject& AddUi(const std::string& address, Core::UILayer layer, Vec2 size, Vec2 position) {
        const auto content = Core::ResManager::Instance().SyncLoadAsset(address);
        Engine::SceneObject& object = content->Instantiate(&Core::UIManager::Instance().LayerRoot(layer)->GetObject());
        auto& rect = dynamic_cast<Engine::RectTransform&>(object.GetTransform());
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return object;
    }

    std::shared_ptr<Engine::PixelTexture> Shoot(const std::string& name) {
        auto picture = Engine::Service<Engine::Graphics>().CaptureScreen();
        const Engine::Path file =
            Engine::Service<Engine::Environment>().ContentDir.parent_path() / "shots" / "fx" / (name + ".png");
        Engine::Files::Write(file, picture->EncodePng());
        return picture;
    }

    /// Steps to each moment after the start and takes a picture there, named by its hundredths of a second.
    std::vector<std::shared_ptr<Engine::PixelTexture>> ShootAt(const std::string& name,
                                                               std::initializer_list<float> moments) {
        std::vector<std::shared_ptr<Engine::PixelTexture>> pictures;
        float now = 0;
        for (const float moment : moments) {
            StepSeconds(moment - now);
            now = moment;
            pictures.push_back(Shoot(name + "_" + std::to_string(static_cast<int>(std::lround(moment * 100)))));
        }
        return pictures;
    }

    /// How many pixels differ clearly from the same pixel of the other picture.
    static int Changed(const Engine::PixelTexture& a, const Engine::PixelTexture& b) {
        int changed = 0;
        for (int y = 0; y < a.Height(); ++y) {
            for (int x = 0; x < a.Width(); ++x) {
                const Color32 p = a.GetPixel(x, y);
                const Color32 q = b.GetPixel(x, y);
                if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60) ++changed;
            }
        }
        return changed;
    }

    static constexpr Vec3 CameraPosition{0, -1.2f, -14};
};

TEST_F(EffectLookTest, StarsBurstOverTheFaceAndAreGoneBeforeTheyAreRecycled) {
    StepSeconds(0.1f);
    const auto before = Shoot("Star_Before");
    ASSERT_TRUE(EffectManager::Instance().Play(EffectMode::Star, Vec3(0)));
    const auto pictures = ShootAt("Star", {0.1f, 0.3f, 0.5f, 0.8f, 1.0f, 1.3f});
    // Tens of thousands of pixels while it plays, on a screen of 920 000; none once it is over.
    EXPECT_GT(Changed(*before, *pictures[1]), 20000);
    EXPECT_GT(Changed(*before, *pictures[3]), 3000);
    EXPECT_EQ(Changed(*before, *pictures[5]), 0);
}

TEST_F(EffectLookTest, PaperFallsOverTheRewardCard) {
    AddUi("Card", Core::UILayer::High, {560, 620}, {0, 40});
    AddUi("CandyButton", Core::UILayer::High, {300, 144}, {0, -200});
    StepSeconds(0.1f);
    const auto before = Shoot("ColorPaper_Before");
    ASSERT_TRUE(EffectManager::Instance().Play(EffectMode::ColorPaper, CameraPosition + Vec3(0, 0, 15)));
    const auto pictures = ShootAt("ColorPaper", {0.1f, 0.3f, 0.5f, 0.8f, 1.0f, 1.4f});
    EXPECT_GT(Changed(*before, *pictures[2]), 20000);
    EXPECT_GT(Changed(*before, *pictures[4]), 10000);
}

TEST_F(EffectLookTest, TheRedDotSitsOnTheCornerOfACandyButton) {
    AddUi("Card", Core::UILayer::Middle, {600, 420}, {0, 0});
    Engine::SceneObject& button = AddUi("CandyButton", Core::UILayer::Middle, {300, 144}, {0, 40});
    // Where the hint record puts it: its centre 0.65 of the half sizes out from the button's.
    const auto dot = Core::ResManager::Instance().SyncLoadAsset("RedDot");
    Engine::SceneObject& placed = dot->Instantiate(&button);
    dynamic_cast<Engine::RectTransform&>(placed.GetTransform()).SetAnchoredPosition(Vec2(300, 144) * 0.5f * 0.65f);
    Step();
    const auto picture = Shoot("RedDot");
    // The dot's centre is rose-red, its rim white.
    const Vec2 center = Vec2(360, 640 + 40) + Vec2(300, 144) * 0.5f * 0.65f;
    const Color32 middle = picture->GetPixel(static_cast<int>(center.x), static_cast<int>(center.y));
    EXPECT_GT(middle.r, 200);
    EXPECT_LT(middle.g, 120);
    const Color32 rim = picture->GetPixel(static_cast<int>(center.x + 16.5f), static_cast<int>(center.y));
    EXPECT_GT(std::min({rim.r, rim.g, rim.b}), 230);
}

}  // namespace
}  // namespace Testing
