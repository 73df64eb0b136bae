#include <optional>

#include "engine/ui/Image.h"
#include "game/screens/ScreensFixture.h"
#include "game/screens/UIMsgAds.h"
#include "game/screens/UIMsgAds2Gold.h"

namespace Testing {
namespace {

using Engine::Color32;
using Engine::Vec2;

/// The screens as the player sees them, kept as pictures and checked at a few telling points.
class ScreensLookTest : public ScreensFixture {
protected:
    /// The salon's wall behind the panels, for screens that are seen without the salon scene.
    void AddWall() const {
        auto& wall = Engine::SceneObject::Create<Engine::RectTransform>(
            "Wall", &Panels().LayerRoot(Core::UILayer::Low)->GetObject());
        auto& rect = dynamic_cast<Engine::RectTransform&>(wall.GetTransform());
        rect.SetAnchors(Vec2(0), Vec2(1));
        rect.SetSizeDelta(Vec2(0));
        wall.AddComponent<Engine::Image>().SetSprite(
            Core::ResManager::Instance().SyncLoadAsset<Engine::Sprite>("Image_LoadingBackground"));
    }

    static Color32 At(const Engine::PixelTexture& picture, Vec2 point) {
        return picture.GetPixel(static_cast<int>(point.x), static_cast<int>(point.y));
    }
    static bool IsCream(Color32 c) { return c.r > 245 && c.g > 230 && c.b > 215; }
};

TEST_F(ScreensLookTest, TheAdPromptsShowTheirPictureOnACreamCard) {
    AddWall();
    for (const char* name : {"UIMsgAds", "UIMsgAds2Gold"}) {
        std::optional<bool> answer;
        Engine::Ref<Core::AdPrompt> prompt;
        if (std::string(name) == "UIMsgAds") {
            prompt = Push<Core::UIMsgAds>();
        } else {
            prompt = Push<Core::UIMsgAds2Gold>();
        }
        ASSERT_TRUE(prompt);
        Run([prompt, &answer]() -> Engine::Task<> { answer = co_await prompt->SetMessage(); });
        StepSeconds(0.4f);
        const auto picture = Shoot(name);
        EXPECT_TRUE(IsCream(At(*picture, {360, 560}))) << name;
        TapOn(*prompt->GetObject().Find("WhiteBoard/Btn_No"));
        StepSeconds(0.4f);
        EXPECT_EQ(answer, false);
    }
}

}  // namespace
}  // namespace Testing
