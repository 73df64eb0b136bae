/*
 * Plays the makeover screen through short visits built from rubbing and picking steps, and checks
 * its step bar, buttons, item list, rewards, skips and analytics. SetGuest describes a visit as a
 * list of stages, each a list of sub-steps, and has to come before StartAndFly, which opens the
 * screen on it. Presses and UI events then drive the screen, while the fixture records in Heard
 * what the steps were told and in CursorWhenHeard where the visit's cursor stood at that moment.
 */
#include <algorithm>
#include <climits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/panels/UIMsg.h"
#include "game/config/UIEventDefine.h"
#include "game/screens/MakeoverFixture.h"
#include "game/screens/UIGameComplete.h"
#include "game/screens/UIMsgAds.h"
#include "game/screens/UIStepComplete.h"
#include "game/visit/SingleStrategy.h"

namespace Testing {
namespace {

using Rub0 = RubStep<0>;
using Rub1 = RubStep<1>;
using Rub2 = RubStep<2>;
using Rub3 = RubStep<3>;
using Rub4 = RubStep<4>;
using Pick0 = PickStep<0>;
using Pairs0 = PickStep<0, true>;

class UIGameTest : public MakeoverFixture {
protected:
    /// The work of the rubbing step under way is done.
    void FinishRubbing() { StepSeconds(Rub0::WorkTime + 0.1f); }

    // Cells follow the sub-steps of the current stage. An index outside the bar throws, a negative
    // one too, because the cast turns it into a huge value.
    const Code::GameStepItem& Cell(int index) const {
        return *Screen()->StepCells().at(static_cast<std::size_t>(index));
    }
    static bool Shown(const Engine::SceneObject& cell, const char* path) { return cell.Find(path)->IsActiveSelf(); }
    static float BgScale(const Code::GameStepItem& cell) {
        return cell.GetObject().Find("Bg")->GetTransform().LocalScale().x;
    }
    std::string StepLabel() const { return Part("Txt_Step").GetComponent<Engine::Label>()->Text(); }

    /// The stages of progression events sent, as "Start Step1" or "Fail Step2".
    std::vector<std::string> Progressions() const {
        // The stage is the second of the event's levels and stays empty for an event with fewer. A
        // status that is neither Start nor Complete is written as "Fail".
        std::vector<std::string> sent;
        for (const auto& event : Analytics->Progressions) {
            const char* status = event.Status == SDK::AnalyticsService::ProgressionStatus::Start      ? "Start"
                                 : event.Status == SDK::AnalyticsService::ProgressionStatus::Complete ? "Complete"
                                                                                                      : "Fail";
            sent.push_back(std::string(status) + " " + (event.Levels.size() > 1 ? event.Levels[1] : ""));
        }
        return sent;
    }
};

TEST_F(UIGameTest, TheBarShowsTheStageAtTheCursorWithACellForEverySubStep) {
    SetGuest({{{StepOf<Rub0>()}}, {{StepOf<Rub1>()}, {StepOf<Rub2>(), ""}, {StepOf<Rub3>()}, {StepOf<Rub4>()}}});
    StartAndFly([] {
        // Saved before the screen opens, so that it starts in the middle of the visit: fullIndex 1
        // is the second stage, labelled "Step 2", and halfIndex 2 is its third sub-step.
        Code::GuestState& saved = *Data().TryGetGuestState(GuestId);
        saved.fullIndex = 1;
        saved.halfIndex = 2;
    });
    Logs.Take("未配置道具id为102图片路径");

    EXPECT_EQ(StepLabel(), "Step 2");
    ASSERT_EQ(Screen()->StepCells().size(), 4u) << "a sub-step without an icon keeps its cell";
    // With the cursor at 2, cells 0 and 1 show Complete, cell 2 shows Bg at 1.5 times its size and
    // cell 3 shows Bg at normal size. Interval is left out of cell 3 because no cell follows it.
    for (int i = 0; i < 4; ++i) {
        const auto& cell = Cell(i);
        EXPECT_EQ(Shown(cell.GetObject(), "Complete"), i < 2) << i;
        EXPECT_EQ(Shown(cell.GetObject(), "Bg"), i >= 2) << i;
        EXPECT_FLOAT_EQ(BgScale(cell), i == 2 ? 1.5f : 1.0f) << i;
        EXPECT_EQ(Shown(cell.GetObject(), "Interval"), i < 3) << i;
    }
    EXPECT_FALSE(Cell(1).Image()->IsEnabled()) << "no icon, only its dot";
    EXPECT_TRUE(Cell(0).Image()->GetSprite());
    EXPECT_TRUE(IsShown("StepBar"));
    EXPECT_TRUE(IsShown("Txt_Step"));
    EXPECT_TRUE(IsShown("Btn_Home"));
}

TEST_F(UIGameTest, NextAndBackMoveTheCursorBeforeTheStepHearsOfIt) {
    // The true on Rub1 is what lets the sub-step after it go back, so Rub2 offers Last. Rub2 also
    // ends its stage and therefore offers StepComplete.
    SetGuest({{{StepOf<Rub0>()}, {StepOf<Rub1>(), "IconCheck", true}, {StepOf<Rub2>()}}, {{StepOf<Rub3>()}}});
    StartAndFly();
    FinishRubbing();
    EXPECT_TRUE(IsShown("Btn_/Next"));
    EXPECT_FALSE(IsShown("Btn_/Last")) << "the first sub-step offers no back";
    Press("Next");
    EXPECT_EQ(Heard, std::vector<std::string>{"Next"});
    // The cursor as it stood when the step heard "Next": already at sub-step 1, so a step that
    // reads it in that call sees the new place.
    EXPECT_EQ(CursorWhenHeard.back(), (std::pair{0, 1}));
    EXPECT_TRUE(Shown(Cell(0).GetObject(), "Complete"));
    EXPECT_FLOAT_EQ(BgScale(Cell(0)), 1);
    EXPECT_FLOAT_EQ(BgScale(Cell(1)), 1.5f);
    EXPECT_EQ(Ads->Interstitials, 1);
    EXPECT_FALSE(IsShown("Btn_/Next"));

    StepSeconds(0.2f);
    FinishRubbing();
    Press("Next");
    StepSeconds(0.2f);
    FinishRubbing();
    ASSERT_TRUE(IsShown("Btn_/Last")) << "the sub-step before allows it";
    EXPECT_TRUE(IsShown("Btn_/StepComplete"));
    Press("Last");
    EXPECT_EQ(Heard.back(), "Back");
    EXPECT_EQ(CursorWhenHeard.back(), (std::pair{0, 1}));
    EXPECT_FALSE(Shown(Cell(1).GetObject(), "Complete"));
    EXPECT_FLOAT_EQ(BgScale(Cell(1)), 1.5f);
    EXPECT_FLOAT_EQ(BgScale(Cell(2)), 1);
    // Each step's analytics stage is its own prop's name.
    EXPECT_EQ(StepEntries(), (std::vector<std::string>{"Rub0 Step0", "Rub1 Step1", "Rub2 Step2", "Rub1 Step1"}));
    // Rub1 is entered twice, by Next from Rub0 and by Last from Rub2, and each entry sends a
    // Start.
    const std::vector<std::string> starts = Progressions();
    EXPECT_EQ(std::count(starts.begin(), starts.end(), "Start Stage_Step1"), 2);
}

TEST_F(UIGameTest, StepCompleteCommitsTheStageAtOnceAndPaysItOnce) {
    SetGuest({{{StepOf<Rub0>()}}, {{StepOf<Rub1>()}}});
    StartAndFly();
    const int before = Gold();
    FinishRubbing();
    ASSERT_TRUE(IsShown("Btn_/StepComplete"));
    // A second tap while the reward panel is on its way is ignored.
    Press("StepComplete");
    EXPECT_EQ(Gold(), before + Reward) << "paid before the panel is up";
    EXPECT_EQ(Progress().fullIndex, 1);
    EXPECT_EQ(Progress().halfIndex, 0);
    Press("StepComplete");
    ASSERT_TRUE(StepUntil([] { return Panels().ActivatePanels().size() == 2; }, 2));
    Engine::Ref<Code::UIStepComplete> reward;
    ASSERT_TRUE(Panels().TryPeek(reward));
    EXPECT_EQ(reward->Award(), Reward);
    EXPECT_EQ(Gold(), before + Reward);
    EXPECT_EQ(StepLabel(), "Step 2");
    EXPECT_TRUE(Heard.empty()) << "the reward panel lets the chain go on";
}

TEST_F(UIGameTest, TheRewardPanelHidesTheScreenAndAPromptDoesNot) {
    SetGuest({{{StepOf<Rub0>()}}, {{StepOf<Rub1>()}}});
    StartAndFly();
    // Hiding is seen in the group's alpha and in whether it blocks raycasts, while the screen
    // itself stays in the panel stack.
    const auto group = [this] { return Screen()->GetObject().GetComponent<Engine::CanvasGroup>(); };
    Code::UIEventDefine::LookAds2SkipButton::SendEventMessage(true);
    Press("LookAds2Skip");
    StepSeconds(0.4f);
    Engine::Ref<Core::UIMsgAds> prompt;
    ASSERT_TRUE(Panels().TryPeek(prompt));
    EXPECT_FLOAT_EQ(group()->Alpha(), 1);
    TapOn(*prompt->GetObject().Find("WhiteBoard/Btn_No"));
    StepSeconds(0.4f);
    EXPECT_TRUE(Ads->Shows.empty());

    FinishRubbing();
    Press("StepComplete");
    ASSERT_TRUE(StepUntil([] { return Panels().ActivatePanels().size() == 2; }, 2));
    EXPECT_FLOAT_EQ(group()->Alpha(), 0);
    EXPECT_FALSE(group()->BlocksRaycasts());
    Panels().Pop();
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(group()->Alpha(), 1);
    EXPECT_TRUE(group()->BlocksRaycasts());
}

class UIGameSkipTest : public UIGameTest {
protected:
    /// The step offers its skip, as the base does for steps with data; the player taps it, says yes and the ad is
    /// shown.
    void AskToSkip() {
        // Stops with the ad still running, so a test can act before it calls FinishAd. A failed
        // ASSERT leaves just this helper and not the test. Exactly one open ad is expected on each
        // call, so an earlier one has to be finished before the next is asked for.
        Code::UIEventDefine::LookAds2SkipButton::SendEventMessage(true);
        ASSERT_TRUE(IsShown("Btn_/LookAds2Skip"));
        Press("LookAds2Skip");
        StepSeconds(0.4f);
        Engine::Ref<Core::UIMsgAds> prompt;
        ASSERT_TRUE(Panels().TryPeek(prompt));
        TapOn(*prompt->GetObject().Find("WhiteBoard/Btn_Yes"));
        Step();
        ASSERT_EQ(Ads->Shows.size(), 1u);
        EXPECT_EQ(Ads->Shows[0].Placement, "Skip");
    }
};

TEST_F(UIGameSkipTest, ASkipMovesOnWithinTheStageAndOpensTheRewardAtItsEnd) {
    // Two sub-steps and a further stage cover both outcomes. The first skip moves the cursor from
    // (0, 0) to (0, 1), and "Skip" and then "Next" are heard. The second ends the stage, so "Skip"
    // is the last thing heard, and the reward is paid as for StepComplete.
    SetGuest({{{StepOf<Rub0>()}, {StepOf<Rub1>()}}, {{StepOf<Rub2>()}}});
    StartAndFly();
    const int before = Gold();
    AskToSkip();
    Ads->FinishAd();
    EXPECT_EQ(Heard, (std::vector<std::string>{"Skip", "Next"}));
    EXPECT_EQ(CursorWhenHeard.back(), (std::pair{0, 1}));
    EXPECT_EQ(Ads->Interstitials, 0);
    EXPECT_FALSE(IsShown("Btn_/LookAds2Skip"));

    StepSeconds(0.4f);
    AskToSkip();
    Ads->FinishAd();
    EXPECT_EQ(Heard.back(), "Skip");
    EXPECT_EQ(Gold(), before + Reward);
    EXPECT_EQ(Progress().fullIndex, 1);
    ASSERT_TRUE(StepUntil([] { return Panels().ActivatePanels().size() == 2; }, 2));
    Engine::Ref<Code::UIStepComplete> reward;
    EXPECT_TRUE(Panels().TryPeek(reward));
}

TEST_F(UIGameSkipTest, AnAdThatPaysLateSkipsNoOtherStep) {
    SetGuest({{{StepOf<Rub0>()}, {StepOf<Rub1>()}}, {{StepOf<Rub2>()}}});
    StartAndFly();
    AskToSkip();
    // The step finishes on its own while the ad runs, and the player goes on.
    FinishRubbing();
    Press("Next");
    ASSERT_EQ(Heard, std::vector<std::string>{"Next"});
    // The ad was asked for at sub-step 0, which the cursor has left. Applied to the present step,
    // it would skip sub-step 1 as well.
    Ads->FinishAd();
    Step();
    EXPECT_EQ(Heard, std::vector<std::string>{"Next"});
    EXPECT_EQ(CursorWhenHeard.back(), (std::pair{0, 1}));
    EXPECT_EQ(Controller().HalfIndex(), 1);
}

TEST_F(UIGameSkipTest, TheVisitsLastStepOffersNoSkip) {
    // One stage with one sub-step makes this the end of the visit, where even a request for the
    // skip button does not bring it up.
    SetGuest({{{StepOf<Rub0>()}}});
    StartAndFly();
    Code::UIEventDefine::LookAds2SkipButton::SendEventMessage(true);
    StepSeconds(1.2f);
    EXPECT_FALSE(IsShown("Btn_/LookAds2Skip"));
}

class UIGameListTest : public UIGameTest {
protected:
    /// Unlock flags of items that are all free.
    static tsl::ordered_map<int, bool> Free(int items) {
        // Keys run from 0 to items - 1, so Free(6) has an entry for each of six items; an item
        // without an entry counts as locked.
        tsl::ordered_map<int, bool> flags;
        for (int i = 0; i < items; ++i) flags[i] = true;
        return flags;
    }
    int Picks() const { return static_cast<int>(Controller().CurrentStep() ? Step().Picked.size() : 0); }
    // Hides the Step() that advances a frame, so tests of this class move time with StepSeconds.
    // The cast throws when the current step is not a Pick0, and there must be a current step.
    Pick0& Step() const { return dynamic_cast<Pick0&>(*Controller().CurrentStep()); }
    static bool Locked(const Code::GamePropItem& cell) { return cell.GetObject().Find("Img_Onlock")->IsActiveSelf(); }
    static bool Chosen(const Code::GamePropItem& cell) { return cell.GetObject().Find("Img_Selected")->IsActiveSelf(); }
    const Code::GamePropItem& ItemCell(int item) const {
        // Takes the item's own index and not its place on screen, which differ in a shuffled list.
        return *Screen()->ItemCells().at(static_cast<std::size_t>(item));
    }
    /// Shows the open list again, as a step does when it offers its items anew.
    void ShowAgain() {
        // The copy keeps the strategy with the choices it holds, because the screen lets go of its
        // own when the list is hidden.
        const auto strategy = Screen()->Strategy();
        Code::UIEventDefine::HideItemList::SendEventMessage();
        Code::UIEventDefine::ShowItemList::SendEventMessage(strategy, false);
        StepSeconds(0.2f);
    }
};

TEST_F(UIGameListTest, AShuffledListReportsEachCellsOwnItemAndForgetsTheChoiceWhenShownAgain) {
    SetGuest({{{StepOf<Pick0>(), "IconCheck", false, Free(6), false, true}}, {{StepOf<Rub1>()}}});
    StartAndFly();
    ASSERT_EQ(Screen()->ItemCells().size(), 6u);
    EXPECT_TRUE(IsShown("ItemList"));
    // The cell shown first, whichever item it holds.
    const Engine::SceneObject& content = *Screen()->ItemCells()[0]->GetObject().Parent();
    std::vector<int> shown;
    // Reads which item each child holds, in display order and passing over inactive ones, so
    // shown[0] is the item that the first tap should pick.
    for (int i = 0; i < content.ChildCount(); ++i) {
        if (content.Child(i).IsActiveSelf())
            shown.push_back(content.Child(i).GetComponent<Code::GamePropItem>()->Index());
    }
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_NE(shown, (std::vector<int>{0, 1, 2, 3, 4, 5})) << "shuffled";
    TapOn(content.Child(0));
    EXPECT_EQ(Step().Picked, std::vector<int>{shown[0]});
    EXPECT_EQ(Screen()->Strategy()->Single_Index(), shown[0]);
    EXPECT_TRUE(Chosen(ItemCell(shown[0])));
    // The same item again does nothing.
    TapOn(content.Child(0));
    EXPECT_EQ(Logs.Take("选择了相同的道具,跳过"), 1);
    EXPECT_EQ(Step().Picked.size(), 1u);
    EXPECT_EQ(SoundsPlaying(), 0u) << "a cell plays no sound";

    ShowAgain();
    // INT_MIN stands for no choice, as 0 is a real item.
    EXPECT_EQ(Screen()->Strategy()->Single_Index(), INT_MIN);
    for (const auto& cell : Screen()->ItemCells()) EXPECT_FALSE(Chosen(*cell));
}

TEST_F(UIGameListTest, AnAdLendsAShopsItemToTheOpenListAndGivesAnyOtherForGood) {
    // Both passes unlock item 1 with an ad. With a shop the loan lasts while the list stays open:
    // shown again, the item is locked and its stored flag is still false. Without one the flag
    // becomes true and the item stays unlocked.
    for (const bool shop : {true, false}) {
        SCOPED_TRACE(shop ? "shop" : "no shop");
        // Item 5 has no flag at all: it is locked like item 1.
        SetGuest(
            {{{StepOf<Pick0>(), "IconCheck", false, {{0, true}, {1, false}, {2, true}, {3, true}, {4, true}}, shop}},
             {{StepOf<Rub1>()}}});
        StartAndFly();
        ASSERT_EQ(Screen()->ItemCells().size(), 6u);
        EXPECT_TRUE(Locked(ItemCell(1)));
        EXPECT_TRUE(Locked(ItemCell(5)));
        EXPECT_FALSE(Locked(ItemCell(0)));

        // No ad ready: the locked cell does not take the tap; one ready, and it does, as it is.
        Ads->Rewarded.SetValue(false);
        Pick(1);
        EXPECT_TRUE(Ads->Shows.empty());
        Ads->Rewarded.SetValue(true);
        Pick(1);
        ASSERT_EQ(Ads->Shows.size(), 1u);
        EXPECT_EQ(Ads->Shows[0].Placement, "Item");
        Ads->FinishAd();
        EXPECT_EQ(Step().Picked, std::vector<int>{1});
        EXPECT_FALSE(Locked(ItemCell(1)));
        EXPECT_FALSE(ItemCell(1).GetObject().Find("Img_ViewAD")->IsActiveSelf());
        EXPECT_TRUE(Chosen(ItemCell(1)));
        // Unlocked, it takes taps whatever the ads do.
        Ads->Rewarded.SetValue(false);
        Pick(0);
        Pick(1);
        EXPECT_EQ(Step().Picked, (std::vector<int>{1, 0, 1}));
        Ads->Rewarded.SetValue(true);

        ShowAgain();
        EXPECT_EQ(Locked(ItemCell(1)), shop);
        EXPECT_EQ(Data().BeautyPropUnlockInfoDict.at(100).at(1), !shop);
        // gtest calls SetUp once per test, so the second pass starts from a relaunch and a SetUp
        // by hand. The last pass does so too, which leaves TearDown a fixture that is set up.
        Relaunch();
        SetUp();
    }
}

TEST_F(UIGameListTest, ASecondTapTakesAGroupsChoiceOffAndAnotherItemMovesIt) {
    SetGuest({{{StepOf<Pairs0>(), "IconCheck", false, Free(6)}}, {{StepOf<Rub1>()}}});
    StartAndFly();
    const auto& strategy = *Screen()->Strategy();
    // Multiple_Index maps a group to its chosen item. Items 0 and 1 share group 0 and item 2 is in
    // group 1, so picking 0, 2, 1 and 1 gives {0:0}, {0:0, 1:2}, {0:1, 1:2} and {1:2}.
    Pick(0);
    Pick(2);
    EXPECT_EQ(strategy.Multiple_Index(), (std::map<int, int>{{0, 0}, {1, 2}}));
    Pick(1);
    EXPECT_EQ(strategy.Multiple_Index(), (std::map<int, int>{{0, 1}, {1, 2}}));
    EXPECT_FALSE(Chosen(ItemCell(0)));
    EXPECT_TRUE(Chosen(ItemCell(1)));
    Pick(1);
    EXPECT_EQ(strategy.Multiple_Index(), (std::map<int, int>{{1, 2}}));
    EXPECT_FALSE(Chosen(ItemCell(1)));
    EXPECT_TRUE(Chosen(ItemCell(2)));
}

TEST_F(UIGameListTest, AListOfGroupsShownAgainOpensOnTheChoicesItHolds) {
    SetGuest({{{StepOf<Pairs0>(), "IconCheck", false, Free(6)}}, {{StepOf<Rub1>()}}});
    StartAndFly();
    // ShowAgain hands the same strategy back, so this reference holds across it. A grouped
    // strategy keeps its choices then, where a single one starts over.
    const auto& strategy = *Screen()->Strategy();
    Pick(0);
    Pick(2);
    ShowAgain();
    EXPECT_TRUE(Chosen(ItemCell(0)));
    EXPECT_FALSE(Chosen(ItemCell(1)));
    EXPECT_TRUE(Chosen(ItemCell(2)));
    EXPECT_EQ(strategy.Multiple_Index(), (std::map<int, int>{{0, 0}, {1, 2}}));
    // As it shows, a tap on a chosen item takes it off.
    Pick(2);
    EXPECT_EQ(strategy.Multiple_Index(), (std::map<int, int>{{0, 0}}));
    EXPECT_FALSE(Chosen(ItemCell(2)));
}

TEST_F(UIGameListTest, AListHiddenWhileItLoadsNeverShows) {
    SetGuest({{{StepOf<Rub0>()}}, {{StepOf<Rub1>()}}});
    StartAndFly();
    auto strategy = std::make_shared<Code::SingleStrategy>(nullptr, 4, "Icon");
    Code::UIEventDefine::ShowItemList::SendEventMessage(strategy, false);
    // Sent with no frame in between, so the hide arrives while the cells are still loading; the
    // half second below would let a load that went on show itself.
    Code::UIEventDefine::HideItemList::SendEventMessage();
    StepSeconds(0.5f);
    EXPECT_TRUE(Screen()->ItemCells().empty());
    EXPECT_FALSE(IsShown("ItemList"));
    EXPECT_FALSE(Screen()->Strategy());
    EXPECT_TRUE(strategy->IconList().empty());
}

class UIGameEndTest : public UIGameTest {};

TEST_F(UIGameEndTest, LeavingThroughTheHomeButtonReportsTheStepUnderWayAsFailed) {
    // Next leaves sub-step 0 finished and sub-step 1 under way, so the single failure must name
    // Step1.
    SetGuest({{{StepOf<Rub0>()}, {StepOf<Rub1>()}}, {{StepOf<Rub2>()}}});
    StartAndFly();
    EXPECT_TRUE(IsShown("FingerLoop"));
    FinishRubbing();
    EXPECT_FALSE(IsShown("FingerLoop"));
    Press("Next");
    StepSeconds(0.3f);
    TapOn(Part("Btn_Home"));
    StepSeconds(0.4f);
    Engine::Ref<Core::UIMsg> box;
    ASSERT_TRUE(Panels().TryPeek(box));
    TapOn(*box->GetObject().Find("WhiteBoard/Btn_/Yes"));
    // The salon goes with the home scene's load, maybe before the screen has hidden.
    ASSERT_TRUE(StepUntil([this] { return Screen() == nullptr; }, 5));
    // Waits past the scene change, so that a failure reported a second time would be counted as
    // well.
    StepSeconds(1);
    const std::vector<std::string> sent = Progressions();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "Fail Stage_Step1"), 1) << ::testing::PrintToString(sent);
}

TEST_F(UIGameEndTest, GameCompleteMovesToThePhotoIgnoringTapsOnTheWayAndReportsNoFailure) {
    // The visit's sole step ends in GameComplete and not in StepComplete.
    SetGuest({{{StepOf<Rub0>()}}});
    StartAndFly();
    FinishRubbing();
    ASSERT_TRUE(IsShown("Btn_/GameComplete"));
    const std::size_t sounds = SoundsPlaying();
    Press("GameComplete");
    EXPECT_EQ(SoundsPlaying(), sounds) << "no click";
    EXPECT_FALSE(IsShown("Btn_Home"));
    EXPECT_TRUE(Screen()->IsBusy());
    StepSeconds(0.3f);
    // Done when one panel is left and it is not the makeover screen; the size is tested first, so
    // that index 0 is valid.
    ASSERT_TRUE(StepUntil(
        [] { return Panels().ActivatePanels().size() == 1 && !Panels().ActivatePanels()[0].As<Code::UIGame>(); }, 2));
    Engine::Ref<Code::UIGameComplete> photo;
    EXPECT_TRUE(Panels().TryPeek(photo));
    const std::vector<std::string> sent = Progressions();
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(), [](const std::string& s) { return s.starts_with("Fail"); }), 0);
}

}  // namespace
}  // namespace Testing
