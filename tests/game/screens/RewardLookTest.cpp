/*
 * Draws the reward panels off screen over a loaded scene and judges the rendered pixels rather
 * than only the panels' state. The set-up loads the scene and guest and registers the camera, then
 * each test moves that camera, pushes a panel, steps time to chosen moments and takes pictures.
 * Label and button rectangles come from the live layout, and the label rectangles are used
 * directly as pixel ranges in the picture. A picture must therefore be taken while the panel still
 * has the layout being measured.
 */
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "desktop/JavaStandIns.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/services/JavaBridge.h"
#include "engine/ui/RectTransform.h"
#include "game/config/ConstantPool.h"
#include "game/managers/GameSceneController.h"
#include "game/screens/RewardFixture.h"
#include "game/screens/UIGameComplete.h"
#include "game/screens/UIGoldController.h"
#include "game/screens/UIStepComplete.h"

namespace Testing {
namespace {

using Engine::Color32;
using Engine::Vec3;

/// The reward screens as the player sees them over the salon and its first guest, drawn off screen on the two
/// shapes of phone the game is laid out for. The pictures go to shots/screens/.
class RewardLookTest : public RewardFixture, public ::testing::WithParamInterface<Engine::Vec2i> {
protected:
    void SetUp() override {
        // Must come first: it opens the display and sets up the package and managers that the
        // loads below use. With no tables given, the fixture's own are used.
        Start(std::nullopt, GetParam());
        Desktop::RegisterJavaStandIns(Engine::Service<Engine::JavaBridge>());
        _salon = Core::ResManager::Instance().SyncLoadAsset("Main");
        Engine::Service<Engine::World>().LoadScene("Main", *_salon, Engine::LoadSceneMode::Single);
        Step();
        _camera = Engine::Camera::Main();
        // A fatal failure during set-up keeps the test body from running, so the tests can use the
        // camera without checking it.
        ASSERT_NE(_camera, nullptr);
        const Engine::Ref<Engine::SceneObject> root = Find("GameController/CharacterRoot");
        ASSERT_TRUE(root);
        _guest = Core::ResManager::Instance().SyncLoadAsset("Guest_1");
        _guest->Instantiate(root.Get());
        Code::GameSceneController::Instance().SetSceneData(Code::ConstantPool::Game_Camera, Engine::Ref(*_camera));
        // Guest 1 matches both the template placed above and the first guest in the fixture's
        // tables.
        Hub().GlobalData().SetData(Code::ConstantPool::CurGuestId, 1);
    }

    // Resolves a path whose first segment is a scene root: for "GameController/CharacterRoot" the
    // root's 14 letters and the slash are cut, and "CharacterRoot" is searched below it. Requiring
    // the slash keeps a root that merely shares a prefix from matching. The first matching root
    // decides the result, and no match gives an empty handle.
    static Engine::Ref<Engine::SceneObject> Find(std::string_view path) {
        for (const auto& object : Engine::Service<Engine::World>().ActiveScene().Roots()) {
            const std::string name = object->Name();
            if (path == name) return object.get();
            if (path.starts_with(name + "/")) return object->Find(path.substr(name.size() + 1));
        }
        return nullptr;
    }

    // Keeps the two screen shapes from overwriting each other's pictures: "Photo_After" stays as
    // it is at height 1280 and becomes "Photo_After_1600" at 1600.
    std::string Name(const std::string& shot) const {
        return GetParam().y == 1280 ? shot : shot + "_" + std::to_string(GetParam().y);
    }

    /// The part's rectangle on the screen, in pixels from the bottom-left.
    static Engine::Rect OnScreen(const Engine::Component& part) {
        const auto& rect = dynamic_cast<const Engine::RectTransform&>(part.GetTransform());
        // The UI's transforms are laid out in screen pixels; the UI camera only draws them.
        return rect.WorldRect();
    }

    // Relative luminance from 0 for black to 1 for white. Each channel is first converted from
    // sRGB to linear light, where values up to 10 of 255 take the straight segment, and the
    // weights add up to 1.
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
        // Clamping to the picture keeps the pixel reads in range when a label reaches past the
        // edge. A label wholly outside leaves the starting values, giving 0.05 / 1.05, which fails
        // the readability limit.
        for (int y = std::max(0, int(area.y)); y < std::min(picture.Height(), int(area.y + area.height)); ++y) {
            for (int x = std::max(0, int(area.x)); x < std::min(picture.Width(), int(area.x + area.width)); ++x) {
                const float l = Luminance(picture.GetPixel(x, y));
                darkest = std::min(darkest, l);
                lightest = std::max(lightest, l);
            }
        }
        // Ranges from 1 for a single flat colour to 21 for black against white; the added 0.05
        // also prevents division by zero.
        return (lightest + 0.05f) / (darkest + 0.05f);
    }

    void ExpectReadable(const Engine::PixelTexture& picture, const Engine::Component& panel,
                        std::initializer_list<const char*> labels) {
        for (const char* path : labels) {
            const Engine::Ref<Engine::Label> label = Part<Engine::Label>(panel, path);
            ASSERT_TRUE(label) << path;
            // 4.5 is the WCAG AA minimum for normal text. A low ratio is recorded and the loop
            // goes on, whereas a missing label ends it.
            EXPECT_GE(Contrast(picture, *label), 4.5f) << path;
        }
    }

    /// Nothing to tap is smaller than 80 pixels of the 720-wide canvas either way.
    static void ExpectTappable(const Engine::Component& panel, std::initializer_list<const char*> buttons) {
        const float canvasPixel = static_cast<float>(Engine::ScreenSize().x) / 720;
        for (const char* path : buttons) {
            const Engine::Ref<Engine::Button> button = Part<Engine::Button>(panel, path);
            ASSERT_TRUE(button) << path;
            const Engine::Rect area = OnScreen(*button);
            // On a 720-wide screen the scale is 1, so the shorter side must reach 79.5 pixels; the
            // half pixel allows for rounding.
            EXPECT_GE(std::min(area.width, area.height), 80 * canvasPixel - 0.5f) << path;
        }
    }

    static bool IsCream(Color32 c) { return c.r > 240 && c.g > 225 && c.b > 205; }

    // Not owned; looked up once the scene is loaded.
    Engine::Camera* _camera = nullptr;

private:
    std::shared_ptr<Engine::Template> _salon;
    std::shared_ptr<Engine::Template> _guest;
};

TEST_P(RewardLookTest, TheStepRewardThrowsPaperAndItsCoinsFlyIntoTheCounter) {
    _camera->GetTransform().SetLocalPosition({0, -1.2f, -14});
    Hub().GoldData().AddGold(1250, Code::GoldRewardType::Debug);
    Engine::Ref<Code::UIStepComplete> panel = Push<Code::UIStepComplete>();
    panel->SetAward(30);
    StepSeconds(0.35f);
    Shoot(Name("StepReward_Confetti"));
    StepSeconds(1.2f);
    const auto card = Shoot(Name("StepReward"));
    ExpectReadable(*card, *panel, {"Panel/Gold/Text", "Panel/Txt_Caption", "Top/Gold/Tmp_Gold"});
    ExpectTappable(*panel, {"Panel/Btn_Complete", "Top/Gold/Btn_Gold"});
    const Engine::Rect cardArea = OnScreen(*Part<Engine::Image>(*panel, "Panel/Card"));
    EXPECT_TRUE(
        IsCream(card->GetPixel(int(cardArea.x + cardArea.width * 0.8f), int(cardArea.y + cardArea.height * 0.5f))));
    // The counter holds back the award until the coins arrive: 1250 - 30 = 1220 now, and 1250 at
    // the end.
    EXPECT_EQ(TextOf(*panel, "Top/Gold/Tmp_Gold"), "1220");

    Tap(*panel, "Panel/Btn_Complete");
    StepSeconds(0.7f);
    Shoot(Name("StepReward_Coins"));
    // Waits for the card to go instead of stepping a fixed time, so the counter pictures are timed
    // from its disappearance.
    ASSERT_TRUE(StepUntil([&] { return !IsShown(*panel, "Panel"); }, 2.5f));
    StepSeconds(0.35f);
    Shoot(Name("GoldCounter_CountingUp"));
    StepSeconds(0.55f);
    Shoot(Name("GoldCounter"));
    EXPECT_EQ(TextOf(*panel, "Top/Gold/Tmp_Gold"), "1250");
}

TEST_P(RewardLookTest, ThePhotoBeforeAndAfterItIsTaken) {
    _camera->GetTransform().SetLocalPosition({0, -2, -20});
    Engine::Ref<Code::UIGameComplete> panel = Push<Code::UIGameComplete>();
    StepSeconds(0.3f);
    const auto before = Shoot(Name("Photo_Before"));
    ExpectReadable(*before, *panel, {"TakePicture/Hint/Txt_Hint"});
    ExpectTappable(*panel, {"TakePicture/Btn_Take"});

    Tap(*panel, "TakePicture/Btn_Take");
    // The steps add up: the pictures fall about 0.1, 1.0, 1.9 and 4.4 seconds after the tap, and
    // the finished card is measured only in the last.
    StepSeconds(0.1f);
    Shoot(Name("Photo_Flash"));
    StepSeconds(0.9f);
    Shoot(Name("Photo_Shrinking"));
    StepSeconds(0.9f);
    Shoot(Name("Photo_Flying"));
    StepSeconds(2.5f);
    const auto after = Shoot(Name("Photo_After"));
    ExpectReadable(*after, *panel, {"Complete/Tmp_Name", "Complete/Words/Tmp_Words"});
    ExpectTappable(*panel, {"Complete/LR/Btn_Save", "Complete/LR/Btn_Share", "Complete/Btn_Complete"});
    // The photo shows the guest: skin in the middle of the card's picture, framed close.
    const Engine::Rect photo = OnScreen(*Part<Engine::RawImage>(*panel, "Complete/BG/Raw_Picture"));
    // Rows count from the bottom, so 0.55 samples slightly above the middle of the photo.
    const Color32 middle = after->GetPixel(int(photo.x + photo.width / 2), int(photo.y + photo.height * 0.55f));
    EXPECT_GT(middle.r, middle.b + 30) << "skin";
}

// Both shapes are 720 wide, so the height alone gives each instance a unique name, Tall1280 or
// Tall1600.
INSTANTIATE_TEST_SUITE_P(Screens, RewardLookTest, ::testing::Values(Engine::Vec2i{720, 1280}, Engine::Vec2i{720, 1600}),
                         [](const auto& info) { return "Tall" + std::to_string(info.param.y); });

}  // namespace
}  // namespace Testing
