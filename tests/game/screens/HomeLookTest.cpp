#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/graphics/PixelTexture.h"
#include "game/screens/HomeFixture.h"
#include "game/screens/UISetting.h"

namespace Testing {
namespace {

using Engine::Color32;

/// The home screen, its tutorial and the settings as the player sees them, on the two shapes of phone the game is
/// laid out for and in both layouts of the feature set. The pictures go to shots/screens/.
class HomeLookTest : public HomeFixture, public ::testing::WithParamInterface<Engine::Vec2i> {
protected:
    std::string Name(const std::string& shot) const {
        return GetParam().y == 1280 ? shot : shot + "_" + std::to_string(GetParam().y);
    }

    /// Shows the home screen with its portrait drawn.
    Engine::Ref<Code::UIHome> ShowDrawnHome() {
        Engine::Ref<Code::UIHome> home = ShowHome();
        // The portrait is drawn off screen once the guest's model has loaded.
        StepSeconds(1.5f);
        return home;
    }

    static Engine::Rect OnScreen(const Engine::Component& part) {
        return dynamic_cast<const Engine::RectTransform&>(part.GetTransform()).WorldRect();
    }

    static float Luminance(Color32 c) {
        const auto channel = [](int value) {
            const float v = static_cast<float>(value) / 255;
            return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
    }

    /// The contrast between the darkest and the lightest pixel of a label's rectangle: its text and its ground.
    static float Contrast(const Engine::PixelTexture& picture, const Engine::Component& label) {
        const Engine::Rect area = OnScreen(label);
        float darkest = 1;
        float lightest = 0;
        for (int y = std::max(0, int(area.y)); y < std::min(picture.Height(), int(area.y + area.height)); ++y) {
            for (int x = std::max(0, int(area.x)); x < std::min(picture.Width(), int(area.x + area.width)); ++x) {
                const float l = Luminance(picture.GetPixel(x, y));
                darkest = std::min(darkest, l);
                lightest = std::max(lightest, l);
            }
        }
        return (lightest + 0.05f) / (darkest + 0.05f);
    }

    /// Every shown label reads at 4.5:1, every shown button takes taps over 80 canvas pixels both ways and lies
    /// wholly on the screen, and no two shown buttons overlap.
    static void ExpectUsable(const Engine::PixelTexture& picture, const Engine::Component& panel) {
        const float canvasPixel = static_cast<float>(Engine::ScreenSize().x) / 720;
        const Engine::Vec2i screen = Engine::ScreenSize();
        std::vector<std::pair<std::string, Engine::Rect>> buttons;
        const auto walk = [&](const auto& self, const Engine::SceneObject& object) -> void {
            if (!object.IsActiveInHierarchy()) return;
            if (const auto label = object.GetComponent<Engine::Label>(); label && !label->Text().empty()) {
                EXPECT_GE(Contrast(picture, *label), 4.5f) << object.Name() << " \"" << label->Text() << "\"";
            }
            if (const auto button = object.GetComponent<Engine::Selectable>()) {
                const Engine::Rect area = OnScreen(*button);
                EXPECT_GE(std::min(area.width, area.height), 80 * canvasPixel - 0.5f) << object.Name();
                EXPECT_TRUE(area.x >= -0.5f && area.y >= -0.5f && area.x + area.width <= screen.x + 0.5f &&
                            area.y + area.height <= screen.y + 0.5f)
                    << object.Name() << " is off the screen";
                for (const auto& [other, rect] : buttons) {
                    const bool apart = area.x + area.width <= rect.x + 0.5f || rect.x + rect.width <= area.x + 0.5f ||
                                       area.y + area.height <= rect.y + 0.5f || rect.y + rect.height <= area.y + 0.5f;
                    EXPECT_TRUE(apart) << object.Name() << " overlaps " << other;
                }
                buttons.emplace_back(object.Name(), area);
            }
            for (const auto& child : object.Children()) self(self, *child);
        };
        walk(walk, panel.GetObject());
    }

    static bool IsSkin(Color32 c) { return c.r > 180 && c.r > c.b + 30 && c.g > 110; }
};

TEST_P(HomeLookTest, TheHomeScreenShowsTheGuestInTheMirrorInEitherLayout) {
    for (const bool reversed : {false, true}) {
        StartGame({.Level = 2,
                   .Features = reversed ? Code::Feature::LayoutReverse : Code::Feature::None,
                   .Gold = 1250,
                   .Screen = GetParam()});
        const Engine::Ref<Code::UIHome> home = ShowDrawnHome();
        ASSERT_TRUE(home);
        const auto picture = Shoot(Name(reversed ? "Home_Reversed" : "Home"));
        ExpectUsable(*picture, *home);
        // The portrait's face is in the mirror, and the counter covers the portrait's lower edge.
        const Engine::Rect portrait = OnScreen(*home->Raw_Character);
        const Color32 face = picture->GetPixel(int(portrait.Center().x), int(portrait.y + portrait.height * 0.5f));
        EXPECT_TRUE(IsSkin(face)) << int(face.r) << " " << int(face.g) << " " << int(face.b);
        const Engine::Rect desk = OnScreen(*Part<Engine::Image>(*home, "Guest/Img_Desk"));
        EXPECT_GT(desk.y + desk.height, portrait.y + 10);
        Quit();
        Relaunch();
    }
}

TEST_P(HomeLookTest, TheTutorialFramesThePhoneOverTheDimmedScreen) {
    StartGame({.Level = 1, .Stories = {1}, .Screen = GetParam()});
    const Engine::Ref<Code::UIHome> home = ShowDrawnHome();
    ASSERT_TRUE(home);
    TapThroughStories();
    StepSeconds(0.5f);
    const Engine::Ref<Code::UIGuide> guide = Guide();
    ASSERT_TRUE(guide);
    const auto picture = Shoot(Name("Home_Tutorial"));
    // Dimmed beside the frame, and the frame's gold ring around the phone.
    const Color32 wall = picture->GetPixel(360, picture->Height() - 40);
    EXPECT_LT(Luminance(wall), 0.45f);
    const Engine::Rect frame = OnScreen(*guide->Frame());
    EXPECT_GE(frame.width, 80);
    const Engine::Rect phone = OnScreen(*home->Btn_Phone);
    EXPECT_TRUE(frame.Contains(phone.Center()));
}

TEST_P(HomeLookTest, TheSettingsCardShowsItsControlsOverTheHomeScreen) {
    StartGame({.Screen = GetParam()});
    ASSERT_TRUE(ShowDrawnHome());
    const Engine::Ref<Code::UISetting> panel = Push<Code::UISetting>();
    ASSERT_TRUE(panel);
    StepSeconds(0.5f);
    const auto picture = Shoot(Name("Settings"));
    ExpectUsable(*picture, *panel);
    const Engine::Rect card = OnScreen(*Part<Engine::Image>(*panel, "WhiteBoard"));
    const Color32 middle = picture->GetPixel(int(card.Center().x), int(card.Center().y));
    EXPECT_TRUE(middle.r > 240 && middle.g > 225 && middle.b > 205) << "cream";
}

INSTANTIATE_TEST_SUITE_P(Screens, HomeLookTest, ::testing::Values(Engine::Vec2i{720, 1280}, Engine::Vec2i{720, 1600}),
                         [](const auto& info) { return "Tall" + std::to_string(info.param.y); });

}  // namespace
}  // namespace Testing
