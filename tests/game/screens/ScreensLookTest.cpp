/*
 * Drives the real panels and the salon visit, saves pictures of them through Shoot, and asserts a
 * few facts that a picture alone would not enforce. The two ad prompts need only a plain wall
 * behind them, while the make-over tests go through Visit, which brings up the managers, writes
 * the saved progress, loads the salon and sends the event that starts the guest's visit. From then
 * on the tests reach the running visit through Screen() and Controller(), which look their object
 * up anew at each call. Most waits are in game seconds, so a changed animation length can call for
 * a changed wait here.
 */
#include <optional>

#include "core/storage/StorageManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/ScrollRect.h"
#include "game/config/ConstantPool.h"
#include "game/config/UserEventDefine.h"
#include "game/data/GameDataManager.h"
#include "game/data/GuestState.h"
#include "game/managers/EffectManager.h"
#include "game/managers/GameSceneController.h"
#include "game/managers/InputManager.h"
#include "game/screens/ScreensFixture.h"
#include "game/screens/UIGame.h"
#include "game/screens/UIMsgAds.h"
#include "game/screens/UIMsgAds2Gold.h"
#include "game/visit/Fsm_BaseBeautyPropNode.h"
#include "game/visit/GameController.h"

namespace Testing {
namespace {

using Engine::Color32;
using Engine::Vec2;

/// The screens as the player sees them, kept as pictures and checked at a few telling points.
class ScreensLookTest : public ScreensFixture {
protected:
    /// The salon's wall behind the panels, for screens that are seen without the salon scene.
    void AddWall() const {
        // Parented to the Low layer's root and stretched: anchors from 0 to 1 with a zero size
        // delta make the wall exactly as large as its parent, whatever the screen size.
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
    // The limits are strict and apart for each channel: (250, 235, 220) counts as cream, (245,
    // 235, 220) does not. Pure white passes too, so this tells a light card from a darker wall,
    // not cream from white.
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
        // The task writes into `answer` by reference once the player has replied, so the variable
        // has to outlive the task. The tap on Btn_No further down is what lets SetMessage finish
        // within this round of the loop.
        Run([prompt, &answer]() -> Engine::Task<> { answer = co_await prompt->SetMessage(); });
        StepSeconds(0.4f);
        const auto picture = Shoot(name);
        EXPECT_TRUE(IsCream(At(*picture, {360, 560}))) << name;
        TapOn(*prompt->GetObject().Find("WhiteBoard/Btn_No"));
        StepSeconds(0.4f);
        // An empty optional is not equal to false, so this fails both for a wrong answer and for a
        // prompt that never answered.
        EXPECT_EQ(answer, false);
    }
}

/// The first guest's visit as the game plays it: the shipped tables, the salon scene with its rack, the guest's
/// model and her steps, and the make-over screen over them.
class MakeoverLookTest : public ScreensLookTest {
protected:
    /// Opens the salon for the first guest with her progress at (full, half), and waits until that step has begun.
    void Visit(int full, int half) {
        Core::StorageManager::Instance();
        StartAudio();
        Code::GameDataManager& hub = Code::GameDataManager::Instance();
        hub.Init();
        Code::GameSceneController::Instance().Init();
        Code::InputManager::Instance().Init();
        Code::EffectManager::Instance().Init();
        // Progress is written after the hub's Init, which has to provide guest 1, and before
        // EnterGameScene is sent, so that the visit opens at this step and not at the saved one.
        Code::GuestState& saved = *hub.GameData().TryGetGuestState(1);
        saved.fullIndex = full;
        saved.halfIndex = half;
        // Kept in a member so that the template stays alive for the whole test and not just for
        // this call.
        _salon = Core::ResManager::Instance().SyncLoadAsset<Engine::Template>("Main");
        Engine::Service<Engine::World>().LoadScene("Main", *_salon, Engine::LoadSceneMode::Single);
        Step();
        Code::UserEventDefine::EnterGameScene::SendEventMessage(1);
        // The order of the operands matters: Controller() is null until the visit has stored one,
        // and only then may CurrentStep be asked. ASSERT_TRUE also requires that this helper
        // return void.
        ASSERT_TRUE(StepUntil([] { return Screen() && Controller() && Controller()->CurrentStep(); }, 10));
        // The step's own camera move.
        StepSeconds(1.3f);
    }

    // Null while no UIGame panel is active, which lets Visit poll it from the first frame.
    static Code::UIGame* Screen() {
        Engine::Ref<Code::UIGame> screen;
        Panels().TryGetActivatePanel(screen);
        return screen.Get();
    }
    // Falls back to an empty Ref when the scene data holds no controller yet, so the result is
    // null then. Callers other than the polling in Visit rely on Visit having succeeded.
    static Code::GameController* Controller() {
        const auto driver = Code::GameSceneController::Instance().GetSceneData<Engine::Ref<Code::GameController>>(
            Code::ConstantPool::Game_GameController, {});
        return driver.Get();
    }

private:
    std::shared_ptr<Engine::Template> _salon;
};

TEST_F(MakeoverLookTest, ABrushingStepShowsTheBarTheHomeButtonAndTheHint) {
    Visit(0, 0);
    const auto picture = Shoot("Makeover_Highlight");
    ASSERT_TRUE(Screen()->StepCells().size() >= 2);
    EXPECT_TRUE(Screen()->StepCells()[0]->Image()->GetSprite()) << "the step's icon";
}

TEST_F(MakeoverLookTest, AChoiceStepShowsItsItemsAndTheForwardButtonOnceDone) {
    Visit(0, 1);
    // The cells appear some time after the step has begun, so they are awaited before the short
    // pause that precedes the picture.
    ASSERT_TRUE(StepUntil([] { return !Screen()->ItemCells().empty(); }, 2));
    StepSeconds(0.3f);
    Shoot("Makeover_List");
    // Scrolled to its end: the liners that an ad unlocks.
    auto& list = *Screen()->GetObject().Find("ItemList")->GetComponent<Engine::ScrollRect>();
    list.SetHorizontalNormalizedPosition(1);
    Shoot("Makeover_ListEnd");
    // The list goes back to its start, and a frame passes, before the second cell is tapped: TapOn
    // aims at where the object stands on the screen.
    list.SetHorizontalNormalizedPosition(0);
    Step();
    const auto& cells = Screen()->ItemCells();
    TapOn(cells[1]->GetObject());
    StepSeconds(0.5f);
    Shoot("Makeover_Picked");
    // The player has traced the liner.
    Controller()->CurrentStep()->AwaitComplete();
    StepSeconds(0.3f);
    const auto done = Shoot("Makeover_Done");
    // Looks at every cell, including those outside the visible part of the list, which the
    // pictures of the start and the end might not cover.
    for (const auto& cell : cells) {
        EXPECT_TRUE(cell->GetObject().Find("Img_Icon")->GetComponent<Engine::Image>()->GetSprite());
    }
}

TEST_F(MakeoverLookTest, TheStylingStageShowsItsHairstylesAndTheirReset) {
    Visit(1, 0);
    ASSERT_TRUE(StepUntil([] { return !Screen()->ItemCells().empty(); }, 2));
    StepSeconds(0.3f);
    Shoot("Makeover_Hair");
    TapOn(Screen()->ItemCells()[2]->GetObject());
    StepSeconds(1.5f);
    Shoot("Makeover_HairPicked");
    // Visit(1, 0) sets fullIndex to 1, and the label counts from one, hence "Step 2".
    EXPECT_EQ(Screen()->GetObject().Find("Txt_Step")->GetComponent<Engine::Label>()->Text(), "Step 2");
}

class TallMakeoverLookTest : public MakeoverLookTest {
protected:
    // Set in the constructor because GoogleTest runs it before SetUp, so that whatever the base
    // fixture sets up already finds the tall size.
    TallMakeoverLookTest() { ScreenSize = {720, 1600}; }
};

// The same path as the choice step on the reference screen, with the first item picked in place of
// the second, to see the finished step's layout at 720 by 1600.
TEST_F(TallMakeoverLookTest, TheScreenFitsATallPhone) {
    Visit(0, 1);
    ASSERT_TRUE(StepUntil([] { return !Screen()->ItemCells().empty(); }, 2));
    StepSeconds(0.3f);
    TapOn(Screen()->ItemCells()[0]->GetObject());
    StepSeconds(0.5f);
    Controller()->CurrentStep()->AwaitComplete();
    StepSeconds(0.3f);
    Shoot("Makeover_Tall");
}

}  // namespace
}  // namespace Testing
