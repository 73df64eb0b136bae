/*
 * Plays whole visits through the game's controller: the camera's flight to the guest, the chain of
 * steps, the offers on the screen, the reward at the end of a stage, and what is saved and
 * resumed. Each test describes a guest as stages of filler steps, starts the visit, optionally
 * preparing the save first, and then lets frames pass while it presses the screen's buttons or
 * sends the game's events. The filler steps count their entries, restores, updates and tool
 * messages, which is how the tests see what the controller did to them. Time matters: a step has
 * to be given its camera move and its work time before it reports.
 */
#include <gtest/gtest.h>

#include "core/ClassId.h"
#include "game/visit/FsmGameStep0_MoveCharacter.h"
#include "game/visit/VisitFixture.h"

namespace Testing {
namespace {

using State = Code::BaseBeautyPropNodeState;

// The wait for a step's work covers one second of camera movement, the work time and a margin of
// 0.2 s, so calling it right after a step is entered ends with that step's report.
class GameControllerTest : public VisitFixture {
protected:
    /// Six work steps in stages of 2, 3 and 1.
    void SetTwoThreeOne() {
        SetGuest({{{Work<0>()}, {Work<1>()}}, {{Work<2>()}, {Work<3>()}, {Work<4>()}}, {{Work<5>()}}});
    }

    /// The camera flies in, the step works, and it reports.
    void FinishWork() { StepSeconds(1 + WorkStep<0>::WorkTime + 0.2f); }
};

TEST_F(GameControllerTest, AGuestOfTwoThreeAndOneHalfStepsGetsAChainOfSixWithTheLastMarkedComplete) {
    SetTwoThreeOne();
    StartVisit();
    ASSERT_TRUE(StepUntil([&] { return Controller().GuestPropNodeMap().size() == 3; }));

    // The places in playing order, as (stage, step). Walking them while remembering the previous
    // node checks the chain in both directions, across the stage borders too: (0, 1) must lead to
    // (1, 0).
    const std::vector<std::pair<int, int>> places{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {1, 2}, {2, 0}};
    const Code::Fsm_BaseBeautyPropNode* previous = nullptr;
    for (const auto& [stage, step] : places) {
        const Code::Fsm_BaseBeautyPropNode& node = NodeAt(stage, step);
        EXPECT_EQ(node.FullStep(), stage);
        EXPECT_EQ(node.HalfStep(), step);
        EXPECT_EQ(node.LastNode(), previous);
        if (previous) EXPECT_EQ(previous->NextNode(), &node);
        // The last stage has a single step, so being in stage 2 is the same as being the last step
        // of the visit.
        EXPECT_EQ(node.IsCompleteNode(), stage == 2);
        // A new guest: every step waits with its untreated look shown.
        EXPECT_EQ(node.State(), State::Await);
        previous = &node;
    }
    EXPECT_EQ(previous->NextNode(), nullptr);
    EXPECT_TRUE(Guest().Get<StepLook<3>>()->GetObject().IsActiveSelf());

    // The first step comes as the flight ends at the overview, not before.
    StepSeconds(Flight - 0.1f);
    // The first step has to appear between 0.1 s before the nominal end of the flight and 0.1 s
    // after it.
    EXPECT_EQ(Controller().CurrentStep(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return Controller().CurrentStep() != nullptr; }, 0.2f));
    EXPECT_EQ(Controller().CurrentStep(), &NodeAt(0, 0));
    EXPECT_LT(glm::distance(Camera().Position(), Engine::Vec3(0, -1.2f, -14)), 0.01f);
    EXPECT_EQ(Logs.Take("移动完成"), 1);
    // The exact list also fixes the order: the data is initialised before the item list is shown
    // and filled.
    EXPECT_EQ(Screen().Calls, (std::vector<std::string>{"InitData 1", "ShowItemParent", "UpdateItems"}));
    EXPECT_EQ(Screen().HomeButton, true);
}

TEST_F(GameControllerTest, AVisitResumedAtOneTwoRestoresTheStepsBeforeItAndEntersItAfterTheFlight) {
    SetTwoThreeOne();
    StartAndFly([] {
        const Code::GuestStatePtr& progress = Code::GameDataManager::Instance().GameData().TryGetGuestState(GuestId);
        // The saved cursor points at the third step of the second stage. The four steps before it
        // are restored once each; the step at the cursor and the one after it are not.
        progress->fullIndex = 1;
        progress->halfIndex = 2;
    });
    EXPECT_EQ(NodeAs<WorkStep<0>>(0, 0).Restores, 1);
    EXPECT_EQ(NodeAs<WorkStep<1>>(0, 1).Restores, 1);
    EXPECT_EQ(NodeAs<WorkStep<2>>(1, 0).Restores, 1);
    EXPECT_EQ(NodeAs<WorkStep<3>>(1, 1).Restores, 1);
    EXPECT_EQ(NodeAs<WorkStep<4>>(1, 2).Restores, 0);
    EXPECT_EQ(NodeAs<WorkStep<5>>(2, 0).Restores, 0);
    EXPECT_EQ(NodeAt(1, 1).State(), State::Complete);
    EXPECT_EQ(LookOf<3>(), StepLook<3>::Worked);
    EXPECT_EQ(LookOf<4>(), StepLook<4>::Untreated);
    EXPECT_EQ(Controller().CurrentStep(), &NodeAt(1, 2));
    // Restoring puts back a step's finished look without entering it.
    EXPECT_EQ(NodeAs<WorkStep<3>>(1, 1).Entries, 0);
}

// One row of the back-button rules: which step of the middle stage is finished, whether its
// predecessor allows going back, and the buttons expected then.
struct BackCase {
    const char* Name;
    /// The step's place in a stage of three, after a stage of one; whether the step before it offers back (for the
    /// first, that is the last step of the stage before).
    int Step;
    bool BackBefore;
    const char* Offered;
};

class BackRules : public GameControllerTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackRules, AFinishedStepOffersBackOnlyWhereTheStepBeforeAllowsIt) {
    const BackCase& c = GetParam();
    // The flag goes on the one step that precedes the step under test. For place 0 that is the
    // single step of the stage before, and the expected offer is still without back: a stage that
    // was completed is not reopened.
    SetGuest({{{Work<3>(), c.BackBefore && c.Step == 0}},
              {{Work<0>(), c.BackBefore && c.Step == 1}, {Work<1>(), c.BackBefore && c.Step == 2}, {Work<2>()}},
              {{Work<4>()}}});
    StartAndFly();
    FinishWork();
    Screen().StepComplete();
    Screen().CloseReward();
    // Finishes the steps up to the one under test and presses next only between them. For place 2
    // that is three finishes and two presses, so the offer read afterwards belongs to the tested
    // step.
    for (int step = 0;; ++step) {
        FinishWork();
        if (step == c.Step) break;
        Screen().Next();
    }
    EXPECT_EQ(Screen().Offered, c.Offered);
}

INSTANTIATE_TEST_SUITE_P(Steps, BackRules,
                         ::testing::Values(BackCase{"FirstOfItsStage", 0, true, "Next"},
                                           BackCase{"SecondWithoutBack", 1, false, "Next"},
                                           BackCase{"SecondWithBack", 1, true, "Next+Back"},
                                           BackCase{"LastWithoutBack", 2, false, "StepComplete"},
                                           BackCase{"LastWithBack", 2, true, "StepComplete+Back"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// One row of the talk rules. The talk is expected only when the guest's row asks for it, no later
// guest is unlocked and there is no progress yet; each of the other rows breaks exactly one of
// these conditions.
struct TalkCase {
    const char* Name;
    bool DialogueMain;
    /// The guest is not the one unlocked last.
    bool UnlockedBefore;
    bool HasProgress;
    bool Talks;
};

class TalkRules : public GameControllerTest, public ::testing::WithParamInterface<TalkCase> {};

TEST_P(TalkRules, TheSalonTalkPlaysOnlyOnTheFirstVisitOfTheGuestUnlockedLastThatAsksForIt) {
    const TalkCase& c = GetParam();
    SetGuest({{{Work<0>()}}, {{Work<1>()}}}, c.DialogueMain);
    StartVisit([&] {
        Code::GameData& data = Code::GameDataManager::Instance().GameData();
        // Appending another guest means that this one is no longer the last in the unlocked list.
        if (c.UnlockedBefore) data.UnlockCharactersID.push_back(GuestId + 1);
        // Called for its effect, not its result: asking for the guest's state is what gives the
        // guest progress before the visit starts.
        if (c.HasProgress) data.TryGetGuestState(GuestId);
    });
    StepSeconds(Flight + 0.2f);
    EXPECT_EQ(TalkChat.has_value(), c.Talks);
    if (!c.Talks) {
        EXPECT_EQ(Screen().HomeButton, true);
        EXPECT_EQ(Controller().CurrentStep(), &NodeAt(0, 0));
        return;
    }
    // Halfway, the flight waits at the guest's anchor for as long as the talk lasts, without the home button.
    EXPECT_EQ(*TalkChat, Guest().Chat);
    EXPECT_EQ(Screen().HomeButton, false);
    EXPECT_EQ(Camera().Position().z, Code::FsmGameStep0_MoveCharacter::TalkZ);
    // Far longer than the rest of the flight needs, so the wait is shown to end with the talk and
    // not with a timer.
    StepSeconds(5);
    EXPECT_EQ(Controller().CurrentStep(), nullptr);

    Code::BeautyPropEventDefine::Fsm_OnMove::SendEventMessage();
    Code::BeautyPropEventDefine::Fsm_OnMove::SendEventMessage();  // a second end changes nothing
    // The rest of the flight starts when the talk ends: no step after 1.4 s, but one within the
    // next 0.2 s.
    StepSeconds(1.4f);
    EXPECT_EQ(Controller().CurrentStep(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return Controller().CurrentStep() != nullptr; }, 0.2f));
    EXPECT_EQ(Controller().CurrentStep(), &NodeAt(0, 0));
    EXPECT_EQ(Screen().HomeButton, true);
    EXPECT_NEAR(Camera().Position().z, Code::FsmGameStep0_MoveCharacter::EndZ, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Guests, TalkRules,
                         ::testing::Values(TalkCase{"FirstVisit", true, false, false, true},
                                           TalkCase{"NoTalkInItsRow", false, false, false, false},
                                           TalkCase{"NotTheLastUnlocked", true, true, false, false},
                                           TalkCase{"Resumed", true, false, true, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(GameControllerTest, TheIntroHandsOverOnlyOnceTheScreenIsOpen) {
    SetGuest({{{Work<0>()}}, {{Work<1>()}}});
    // The screen opens two seconds after the flight ends. One second after the flight there is
    // still no step; 1.2 s later, which is 0.2 s past the delay, the first one is entered.
    ScreenDelay = Flight + 2;
    StartVisit();
    StepSeconds(Flight + 1);
    EXPECT_EQ(Controller().CurrentStep(), nullptr);
    StepSeconds(1.2f);
    EXPECT_EQ(Controller().CurrentStep(), &NodeAt(0, 0));
    EXPECT_EQ(Screen().Count("ShowItemParent"), 1);
}

TEST_F(GameControllerTest, GoingHomeDuringTheFlightStopsItAndDropsItsListener) {
    // With the talk switched on, the flight stops halfway and listens for the talk's end, which is
    // the state in which the player leaves here.
    SetGuest({{{Work<0>()}}, {{Work<1>()}}}, true);
    StartVisit();
    StepSeconds(Flight);
    ASSERT_TRUE(TalkChat.has_value());
    const Engine::Vec3 camera = Camera().Position();
    Code::UserEventDefine::ChangeScene::SendEventMessage("Home", 0);
    EXPECT_FALSE(
        Core::EventManager::Instance().HasListeners(Core::ClassId::Of<Code::BeautyPropEventDefine::Fsm_OnMove>()));
    // The talk's end arrives after the player has left; it must neither move the camera on nor
    // bring in a step.
    Code::BeautyPropEventDefine::Fsm_OnMove::SendEventMessage();
    StepSeconds(2);
    EXPECT_EQ(Camera().Position(), camera);
    EXPECT_EQ(Controller().CurrentStep(), nullptr);
    Salon().Destroy();
    StepSeconds(1);
}

TEST_F(GameControllerTest, AStageIsCommittedOnceWithItsGoldItsChoiceAndTheCursorSavedTogether) {
    SetGuest({{{Work<0>()}, {Choose<1>()}}, {{Work<2>()}}});
    StartAndFly();
    const int gold = Gold();
    // Not before its last step is done.
    EXPECT_EQ(Screen().Controller->CompleteStage(), 0);
    EXPECT_EQ(Logs.Take("no finished stage"), 1);
    FinishWork();
    Screen().Next();
    ASSERT_TRUE(StepUntil([&] { return Screen().Strategy != nullptr; }, 2));
    Screen().Tap(1);
    StepSeconds(ChoiceStep<1>::PutOnTime(1) + 0.1f);
    ASSERT_EQ(Screen().Offered, "StepComplete");

    Screen().StepComplete();
    EXPECT_EQ(Screen().Rewards, std::vector<int>{Reward});
    EXPECT_EQ(Gold(), gold + Reward);
    // The cursor already stands at the next stage while the reward panel is still open, so closing
    // the panel is not what commits the stage.
    EXPECT_EQ(Controller().FullIndex(), 1);
    EXPECT_EQ(Controller().HalfIndex(), 0);
    // The choice is saved under the step's ID with the index of the tapped item.
    EXPECT_EQ(Progress().aloneRecord.at(NodeAt(0, 1).ID()), 1);
    EXPECT_EQ(Screen().Controller->CompleteStage(), 0);  // a second tap pays nothing
    EXPECT_EQ(Logs.Take("no finished stage"), 1);
    EXPECT_EQ(Gold(), gold + Reward);

    // The player quits on the reward panel: the gold, the choice and the position are in the save.
    Relaunch();
    StartAndFly();
    EXPECT_EQ(Gold(), gold + Reward);
    EXPECT_EQ(Controller().CurrentStep(), &NodeAt(1, 0));
    // The restored choice is given the same time to be put on as a fresh pick before the look is
    // compared; item 1 shows as the first wearing look plus one.
    StepSeconds(ChoiceStep<1>::PutOnTime(1) + 0.1f);
    EXPECT_EQ(LookOf<1>(), StepLook<1>::Wearing + 1);
}

TEST_F(GameControllerTest, TheLastStepOffersNoSkipAndASavedCursorPastTheEndResumesThere) {
    SetGuest({{{Work<0>()}}, {{Work<1>()}}});
    StartAndFly([] {
        const Code::GuestStatePtr& progress = Code::GameDataManager::Instance().GameData().TryGetGuestState(GuestId);
        // This guest has stages 0 and 1 only, so the cursor names no step; the visit logs that and
        // resumes at the last one.
        progress->fullIndex = 2;  // what a skip of the last step used to save
        progress->halfIndex = 0;
    });
    EXPECT_EQ(Logs.Take("names no step"), 1);
    EXPECT_EQ(Controller().CurrentStep(), &NodeAt(1, 0));
    StepSeconds(1.5f);
    EXPECT_FALSE(Screen().SkipButton);
    // Sends the skip directly, without its button, to show that the step itself is protected: the
    // request is logged and the step stays entered and can still be finished.
    Code::BeautyPropEventDefine::Fsm_OnSkip::SendEventMessage();
    EXPECT_EQ(Logs.Take("cannot be skipped"), 1);
    EXPECT_TRUE(NodeAt(1, 0).IsEntered());
    FinishWork();
    EXPECT_EQ(Screen().Offered, "GameComplete");
}

TEST_F(GameControllerTest, AStepEnteredAgainLoopsItsSoundAgainAndEachStepGivesItsSourceBackWhenLeft) {
    // The flag on the first step is what lets the player go back to it from the second.
    SetGuest({{{Work<0>(), true}, {Work<1>()}}, {{Work<2>()}}});
    StartAndFly();
    auto& first = NodeAs<WorkStep<0>>(0, 0);
    StepSeconds(1.5f);
    ASSERT_TRUE(first.SoundSource());
    EXPECT_TRUE(first.SoundSource()->Loop);
    EXPECT_EQ(LentSources(), 1);
    FinishWork();
    Screen().Next();
    EXPECT_FALSE(first.SoundSource());
    FinishWork();

    // The second step's source went back with it.
    Screen().Back();
    StepSeconds(1.5f);
    ASSERT_TRUE(first.SoundSource());
    EXPECT_TRUE(first.SoundSource()->Loop);
    EXPECT_TRUE(first.SoundSource()->IsPlaying());
    // A single source is lent although two steps have looped a sound since the start; had the
    // second step kept its own, there would be two.
    EXPECT_EQ(LentSources(), 1);
}

TEST_F(GameControllerTest, AStepThatWasLeftGetsNoUpdatesAndNoToolMessages) {
    SetGuest({{{Work<0>()}}, {{Work<1>()}}});
    StartAndFly();
    auto& first = NodeAs<WorkStep<0>>(0, 0);
    StepSeconds(1.5f);
    Code::BeautyPropEventDefine::Fsm_FaceMask_AnimFull::SendEventMessage();
    EXPECT_EQ(first.ToolMessages, 1);

    // Skipped at the end of its stage, it stays the machine's node while the reward panel shows.
    Code::BeautyPropEventDefine::Fsm_OnSkip::SendEventMessage();
    Screen().StepComplete();
    // Read only after the skipped stage is completed, so that the second that follows has to add
    // no update at all.
    const int updates = first.Updates;
    StepSeconds(1);
    Code::BeautyPropEventDefine::Fsm_FaceMask_AnimFull::SendEventMessage();
    EXPECT_EQ(first.Updates, updates);
    EXPECT_EQ(first.ToolMessages, 1);

    Screen().CloseReward();
    ASSERT_TRUE(NodeAt(1, 0).IsEntered());
    // One message with two steps in the chain: the count of the entered step becomes 1 and that of
    // the step left earlier stays where it was.
    Code::BeautyPropEventDefine::Fsm_FaceMask_AnimFull::SendEventMessage();
    EXPECT_EQ(first.ToolMessages, 1);
    EXPECT_EQ(NodeAs<WorkStep<1>>(1, 0).ToolMessages, 1);
}

TEST_F(GameControllerTest, AStepWithLockableItemsOffersNoSkipOfItsOwn) {
    // A second stage follows, so the missing skip comes from the lockable items and not from the
    // rule about the visit's last step.
    SetGuest({{{Work<0>(), false, {{0, true}, {1, false}}}}, {{Work<1>()}}});
    StartAndFly();
    StepSeconds(1.5f);
    EXPECT_FALSE(Screen().SkipButton);
}

}  // namespace
}  // namespace Testing
