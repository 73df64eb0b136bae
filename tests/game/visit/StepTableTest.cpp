// Every treatment step goes through the same visit: finished, skipped at several moments, gone back into and
// finished again, chosen again midway, left for home midway, and resumed after a quit with the same look. The visit
// runs on the game's own salon, rack and guest, so a step joins with one row once its data is in the guest's rig and
// its tool on the rack.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "core/ClassId.h"
#include "game/steps/eyes/EyesPlay.h"
#include "game/steps/makeup/MakeupPlay.h"
#include "game/steps/skin/BlemishPlay.h"
#include "game/steps/skin/SkinPlay.h"
#include "game/steps/styling/StylingPlay.h"
#include "game/visit/VisitFixture.h"

namespace Testing {
namespace {

class StepTable;

/// One step as the table plays it. It stands at (1, 0) of a guest whose stages are {A}, {the step, B}, {C}, with B
/// offering back into it.
struct StepRow {
    const char* Name;
    std::function<const Engine::TypeInfo*()> Step;
    /// Plays the step from its entry until it reports its work done.
    std::function<void(StepTable&)> Finish;
    /// Starts the step's work and stops halfway.
    std::function<void(StepTable&)> Midway;
    /// The guest's look from the step, as text.
    std::function<std::string(StepTable&)> Look;
    /// Picks an item without waiting for it to be on; empty for a step without a choice.
    std::function<void(StepTable&, int item)> Choose;
    /// For a list of groups: the number of items of each group.
    std::vector<int> Groups = {};
};

void PrintTo(const StepRow& row, std::ostream* out) {
    *out << row.Name;
}

class StepTable : public VisitFixture, public ::testing::WithParamInterface<StepRow> {
public:
    using VisitFixture::Controller;
    using VisitFixture::Guest;
    using VisitFixture::LookOf;
    using VisitFixture::Screen;
    using VisitFixture::Step;
    using VisitFixture::StepSeconds;
    using VisitFixture::StepUntil;

    const StepRow& Row() const { return GetParam(); }

    /// A fills its stage; its stage is committed and the step under test is entered.
    void EnterTheStep() {
        SetGuest({{{Work<1>()}}, {{Row().Step(), true, {}, Row().Groups}, {Work<2>()}}, {{Work<3>()}}});
        StartAndFly();
        FinishFiller();
        ASSERT_EQ(Screen().Offered, "StepComplete");
        Screen().StepComplete();
        Screen().CloseReward();
        ASSERT_TRUE(Tested().IsEntered());
    }

    void FinishFiller() { StepSeconds(1 + WorkStep<1>::WorkTime + 0.2f); }

    Code::Fsm_BaseBeautyPropNode& Tested() const { return NodeAt(1, 0); }

    /// The list of a choice step, once its camera move is over.
    void WaitForList() {
        ASSERT_TRUE(StepUntil([&] { return Screen().Strategy != nullptr; }, 3));
    }
};

/// Says what still runs of the visit once it has ended: listeners on the bus for the visit's messages.
bool AnyVisitListener() {
    using namespace Code::BeautyPropEventDefine;
    const Core::EventManager& bus = Core::EventManager::Instance();
    return bus.HasListeners(Core::ClassId::Of<Fsm_EnterNextNode>()) ||
           bus.HasListeners(Core::ClassId::Of<Fsm_EnterLastNode>()) ||
           bus.HasListeners(Core::ClassId::Of<Fsm_OnSkip>()) || bus.HasListeners(Core::ClassId::Of<Fsm_OnMove>());
}

TEST_P(StepTable, FinishingItOffersNextOnceAndKeepsItsLookGoingOn) {
    EnterTheStep();
    Row().Finish(*this);
    EXPECT_EQ(Screen().Offered, "Next");  // never back at the first step of a stage
    EXPECT_EQ(Screen().Count("Next"), 1);
    EXPECT_FALSE(Screen().SkipButton);
    const std::string look = Row().Look(*this);

    Screen().Next();
    StepSeconds(0.5f);
    EXPECT_EQ(Tested().State(), Code::BaseBeautyPropNodeState::Complete);
    EXPECT_FALSE(Tested().IsEntered());
    EXPECT_TRUE(NodeAt(1, 1).IsEntered());
    EXPECT_EQ(Row().Look(*this), look);
    EXPECT_EQ(Screen().Count("Next"), 1);
}

/// When, after its entry, the player skips the step.
enum class SkipMoment { AsTheButtonShows, Midway };

TEST_P(StepTable, ASkipAtEachMomentLeavesNothingOfTheStepRunning) {
    for (const SkipMoment moment : {SkipMoment::AsTheButtonShows, SkipMoment::Midway}) {
        SCOPED_TRACE(moment == SkipMoment::AsTheButtonShows ? "as the button shows" : "midway");
        EnterTheStep();
        ASSERT_TRUE(StepUntil([&] { return Screen().SkipButton; }, 2)) << "no skip offered";
        if (moment == SkipMoment::Midway) Row().Midway(*this);
        Screen().Skip();

        // At once: the step is finished and left, its hints and its list are gone, and B is entered.
        EXPECT_EQ(Tested().State(), Code::BaseBeautyPropNodeState::Complete);
        EXPECT_FALSE(Tested().IsEntered());
        EXPECT_FALSE(Screen().SkipButton);
        EXPECT_FALSE(Screen().Fingers[0] || Screen().Fingers[1]);
        EXPECT_EQ(Screen().Strategy, nullptr);
        EXPECT_TRUE(NodeAt(1, 1).IsEntered());
        const std::string look = Row().Look(*this);

        // Whatever the step had under way never comes: no move of the camera, no shut eyes, no report.
        StepSeconds(1.5f);
        EXPECT_EQ(Camera().LocalPosition(), WorkStep<2>::CameraSpot());
        EXPECT_TRUE(Guest().EyeController->IsOpen());
        EXPECT_EQ(Row().Look(*this), look);
        ASSERT_TRUE(StepUntil([&] { return !Screen().Offered.empty(); }, 5));
        EXPECT_EQ(Screen().Offered, "StepComplete+Back");
        EXPECT_EQ(Screen().Count("Next"), 0);

        // B's stage is committed, and a resume shows the look of the skip.
        Screen().StepComplete();
        Screen().CloseReward();
        QuitAndResume();
        EXPECT_EQ(Controller().FullIndex(), 2);
        StepSeconds(1);
        EXPECT_EQ(Row().Look(*this), look);
        StartAfresh();
    }
}

TEST_P(StepTable, GoingBackIntoItRunsItAfreshAndItFinishesAgain) {
    EnterTheStep();
    Row().Finish(*this);
    Screen().Next();
    FinishFiller();
    ASSERT_EQ(Screen().Offered, "StepComplete+Back");

    Screen().Back();
    EXPECT_TRUE(Tested().IsEntered());
    EXPECT_EQ(Tested().State(), Code::BaseBeautyPropNodeState::Continuing);
    EXPECT_EQ(Controller().HalfIndex(), 0);
    EXPECT_FALSE(NodeAt(1, 1).IsEntered());
    Row().Finish(*this);
    EXPECT_EQ(Screen().Offered, "Next");
    EXPECT_EQ(Screen().Count("Next"), 2);

    Screen().Next();
    EXPECT_TRUE(NodeAt(1, 1).IsEntered());
    EXPECT_EQ(Controller().HalfIndex(), 1);
}

TEST_P(StepTable, AChoiceMadeAgainMidwayIsTheOneWornAndRecorded) {
    if (!Row().Choose) GTEST_SKIP() << "the step offers no choice";
    EnterTheStep();
    Row().Choose(*this, 0);
    StepSeconds(0.1f);
    Row().Choose(*this, 3);
    StepSeconds(2);
    const std::string look = Row().Look(*this);
    EXPECT_EQ(Screen().Count("Next"), 1) << "only the last pick reports";

    Screen().Next();
    EXPECT_EQ(Progress().aloneRecord.at(Tested().ID()), 3);
    QuitAndResume();
    StepSeconds(1);
    EXPECT_EQ(Row().Look(*this), look);
}

TEST_P(StepTable, AChoiceMadeOnComingBackReplacesTheRecord) {
    if (!Row().Choose) GTEST_SKIP() << "the step offers no choice";
    EnterTheStep();
    Row().Finish(*this);
    Screen().Next();
    FinishFiller();
    Screen().Back();
    Row().Choose(*this, 3);
    StepSeconds(2);
    const std::string look = Row().Look(*this);
    Screen().Next();
    EXPECT_EQ(Progress().aloneRecord.at(Tested().ID()), 3);
    QuitAndResume();
    StepSeconds(1);
    EXPECT_EQ(Row().Look(*this), look);
}

TEST_P(StepTable, GoingHomeMidwayStopsEverythingAndGivesBackWhatItBorrowedOnce) {
    EnterTheStep();
    Row().Midway(*this);
    Code::UserEventDefine::ChangeScene::SendEventMessage("Home", 0);
    EXPECT_EQ(LentSources(), 0);

    // A source that someone else has borrowed meanwhile stays theirs when the salon ends.
    Code::GameAudioManager& audio = Code::GameAudioManager::Instance();
    const Engine::Ref<Engine::AudioSource> other = audio.RequestSoundSource();
    ASSERT_TRUE(other);
    const std::size_t idle = audio.CountIdle();
    Salon().Destroy();
    StepSeconds(3);
    EXPECT_EQ(audio.CountIdle(), idle);
    EXPECT_FALSE(AnyVisitListener());
    audio.RecycleSource(other);
}

TEST_P(StepTable, QuittingAfterItResumesWithTheSameLook) {
    EnterTheStep();
    Row().Finish(*this);
    const std::string look = Row().Look(*this);
    Screen().Next();
    const Code::GuestState saved = Progress();
    QuitAndResume();
    EXPECT_EQ(Progress(), saved) << "restoring writes nothing";
    EXPECT_EQ(Controller().FullIndex(), 1);
    EXPECT_EQ(Controller().HalfIndex(), 1);
    EXPECT_EQ(Tested().State(), Code::BaseBeautyPropNodeState::Complete);
    StepSeconds(1);
    EXPECT_EQ(Row().Look(*this), look);
    EXPECT_TRUE(NodeAt(1, 1).IsEntered());
}

const StepRow Rows[] = {
    {
        .Name = "Work",
        .Step = [] { return VisitFixture::Work<0>(); },
        .Finish = [](StepTable& t) { t.StepSeconds(1 + WorkStep<0>::WorkTime + 0.2f); },
        .Midway = [](StepTable& t) { t.StepSeconds(WorkStep<0>::WorkTime * 0.75f); },
        .Look = [](StepTable& t) { return std::to_string(t.LookOf<0>()); },
    },
    {
        .Name = "Choice",
        .Step = [] { return VisitFixture::Choose<0>(); },
        .Finish =
            [](StepTable& t) {
                t.WaitForList();
                t.Screen().Tap(2);
                t.StepSeconds(ChoiceStep<0>::PutOnTime(2) + 0.2f);
            },
        .Midway =
            [](StepTable& t) {
                t.WaitForList();
                t.Screen().Tap(1);
                t.StepSeconds(ChoiceStep<0>::PutOnTime(1) / 2);
            },
        .Look = [](StepTable& t) { return std::to_string(t.LookOf<0>()); },
        .Choose =
            [](StepTable& t, int item) {
                t.WaitForList();
                t.Screen().Tap(item);
            },
    },
    {
        .Name = "FaceHighLight",
        .Step = [] { return Engine::Types::Find("Code.Fsm_FaceHighLight"); },
        .Finish = [](StepTable& t) { MakeupPlay::FinishHighLight(t); },
        .Midway =
            [](StepTable& t) {
                ASSERT_TRUE(t.StepUntil([&] { return MakeupPlay::CanBrush(t); }, 3));
                MakeupPlay::Brush(t, 2);
            },
        .Look = [](StepTable& t) { return MakeupPlay::HighLightLook(t); },
    },
    {
        // Its picks report nothing until the liner is drawn, so the table's choice cases are its own tests'.
        .Name = "EyeLine",
        .Step = [] { return Engine::Types::Find("Code.Fsm_EyeLine"); },
        .Finish = [](StepTable& t) { MakeupPlay::FinishEyeLine(t, 0); },
        .Midway =
            [](StepTable& t) {
                t.WaitForList();
                t.Screen().Tap(1);
                Finger finger = MakeupPlay::FingerOn(t);
                MakeupPlay::DrawSide(t, finger, Code::TwoSidedDrawing::R, 2);
                finger.Up();
            },
        .Look = [](StepTable& t) { return MakeupPlay::EyeLineLook(t); },
    },
    {
        .Name = "EyeBrowShaping",
        .Step = [] { return Engine::Types::Find("Code.Fsm_EyeBrowShaping"); },
        .Finish = [](StepTable& t) { MakeupPlay::FinishTrim(t); },
        .Midway =
            [](StepTable& t) {
                Finger finger = MakeupPlay::FingerOn(t);
                MakeupPlay::TrimSide(t, finger, Code::TwoSidedDrawing::R, 2);
                finger.Up();
            },
        .Look = [](StepTable& t) { return MakeupPlay::TrimLook(t); },
    },
    {
        // As the eyeliner's, its picks report nothing until the brows are drawn; its own tests pick again.
        .Name = "EyeBrowDrawing",
        .Step = [] { return Engine::Types::Find("Code.Fsm_EyeBrowDrawing"); },
        .Finish = [](StepTable& t) { MakeupPlay::FinishBrows(t, 0); },
        .Midway =
            [](StepTable& t) {
                t.WaitForList();
                t.Screen().Tap(1);
                Finger finger = MakeupPlay::FingerOn(t);
                MakeupPlay::DrawBrow(t, finger, Code::TwoSidedDrawing::R, 2);
                finger.Up();
            },
        .Look = [](StepTable& t) { return MakeupPlay::BrowLook(t); },
    },
    {
        // Its picks report nothing until the blush is brushed on, so the table's choice cases are its own tests'.
        .Name = "FaceBlush",
        .Step = [] { return Engine::Types::Find("Code.Fsm_FaceBlush"); },
        .Finish = [](StepTable& t) { MakeupPlay::FinishBlush(t, 1); },
        .Midway =
            [](StepTable& t) {
                t.WaitForList();
                t.Screen().Tap(2);
                ASSERT_TRUE(t.StepUntil([&] { return MakeupPlay::CanBrushBlush(t); }, 3));
                MakeupPlay::Brush(t, 2, {2, -2.1f});
            },
        .Look = [](StepTable& t) { return MakeupPlay::BlushLook(t); },
    },
    {
        .Name = "FaceShadow",
        .Step = [] { return Engine::Types::Find("Code.Fsm_FaceShadow"); },
        .Finish = [](StepTable& t) { MakeupPlay::FinishContour(t); },
        .Midway =
            [](StepTable& t) {
                ASSERT_TRUE(t.StepUntil([&] { return MakeupPlay::CanBrushContour(t); }, 4));
                MakeupPlay::Brush(t, 1.5f, {2.4f, -2.1f});
            },
        .Look = [](StepTable& t) { return MakeupPlay::ContourLook(t); },
    },
    {
        .Name = "FaceBase",
        .Step = [] { return Engine::Types::Find("Code.Fsm_FaceBase"); },
        .Finish = [](StepTable& t) { MakeupPlay::FinishFoundation(t); },
        .Midway =
            [](StepTable& t) {
                MakeupPlay::Squeeze(t, 2);
                t.StepSeconds(1);  // the squeeze's own sound has ended
            },
        .Look = [](StepTable& t) { return MakeupPlay::FoundationLook(t); },
    },
    {
        // Each pick reports the step done at once, so the table's case of a pick made again midway is the step's
        // own test (StylingTest).
        .Name = "Hair",
        .Step = [] { return Engine::Types::Find("Code.Fsm_Hair"); },
        .Finish = [](StepTable& t) { StylingPlay::PickHair(t, 2); },
        .Midway =
            [](StepTable& t) {
                t.WaitForList();
                t.Screen().Tap(1);  // and left while its hairstyle loads
            },
        .Look = [](StepTable& t) { return StylingPlay::HairLook(t); },
    },
    {
        // Its taps put items on and take them off without ending anything, so the table's choice cases, made for
        // one item a step, are its own tests'.
        .Name = "FacePart",
        .Step = [] { return Engine::Types::Find("Code.Fsm_FacePart"); },
        .Finish =
            [](StepTable& t) {
                StylingPlay::PickAccessories(t, {1, 8, 14});
            },
        .Midway =
            [](StepTable& t) {
                t.WaitForList();
                t.Screen().Tap(2);
                t.Screen().Tap(12);  // and left while they load
            },
        .Look = [](StepTable& t) { return StylingPlay::AccessoriesLook(t); },
        .Groups = StylingPlay::AccessoryGroups,
    },
    {
        .Name = "Wear",
        .Step = [] { return Engine::Types::Find("Code.Fsm_Wear"); },
        .Finish = [](StepTable& t) { StylingPlay::PickWear(t, 3); },
        .Midway =
            [](StepTable& t) {
                t.WaitForList();
                t.Screen().Tap(1);
            },
        .Look = [](StepTable& t) { return StylingPlay::WearLook(t); },
    },
    {
        // Its picks report nothing until all four placements are on, so the table's choice cases are its own tests'.
        .Name = "EyeLash",
        .Step = [] { return Engine::Types::Find("Code.Fsm_EyeLash"); },
        .Finish = [](StepTable& t) { EyesPlay::FinishEyeLash(t, 2); },
        .Midway =
            [](StepTable& t) {
                t.WaitForList();
                t.Screen().Tap(1);
                EyesPlay::DragLash(t, 0);  // and left while the tweezers set the strip on
            },
        .Look = [](StepTable& t) { return EyesPlay::EyeLashLook(t); },
    },
    {
        .Name = "FaceMask",
        .Step = [] { return Engine::Types::Find("Code.Fsm_FaceMask"); },
        .Finish = [](StepTable& t) { SkinPlay::FinishFaceMask(t); },
        .Midway =
            [](StepTable& t) {
                Finger finger = SkinPlay::FingerOn(t);
                SkinPlay::Smear(t, finger, 3);
                finger.Up();
            },
        .Look = [](StepTable& t) { return SkinPlay::FaceMaskLook(t); },
    },
    {
        .Name = "NoseBlackhead",
        .Step = [] { return Engine::Types::Find("Code.Fsm_NoseBlackhead"); },
        .Finish = [](StepTable& t) { SkinPlay::FinishNoseStrip(t); },
        .Midway =
            [](StepTable& t) {
                SkinPlay::PlaceStrip(t);
                SkinPlay::PressStrip(t, 1);
            },
        .Look = [](StepTable& t) { return SkinPlay::NoseStripLook(t); },
    },
    {
        .Name = "EyeBag",
        .Step = [] { return Engine::Types::Find("Code.Fsm_EyeBag"); },
        .Finish = [](StepTable& t) { SkinPlay::FinishEyeBag(t); },
        .Midway = [](StepTable& t) { SkinPlay::PlacePatch(t, true, true); },
        .Look = [](StepTable& t) { return SkinPlay::EyeBagLook(t); },
    },
    {
        .Name = "FaceNevus",
        .Step = [] { return Engine::Types::Find("Code.Fsm_FaceNevus"); },
        .Finish = [](StepTable& t) { BlemishPlay::FinishNevus(t); },
        .Midway =
            [](StepTable& t) {
                ASSERT_TRUE(t.StepUntil([&] { return BlemishPlay::CanRemoveMoles(t); }, 4));
                Finger finger = BlemishPlay::FingerOn(t);
                BlemishPlay::EraseMole(t, finger, 0);
                finger.Up();
            },
        .Look = [](StepTable& t) { return BlemishPlay::NevusLook(t); },
    },
    {
        .Name = "FaceScar",
        .Step = [] { return Engine::Types::Find("Code.Fsm_FaceScar"); },
        .Finish = [](StepTable& t) { BlemishPlay::FinishScar(t); },
        .Midway =
            [](StepTable& t) {
                Finger finger = BlemishPlay::FingerOn(t);
                BlemishPlay::RollSide(t, finger, Code::FaceScarStep::DrawRight);
                finger.Up();
            },
        .Look = [](StepTable& t) { return BlemishPlay::ScarLook(t); },
    },
    {
        .Name = "FaceWound",
        .Step = [] { return Engine::Types::Find("Code.Fsm_FaceWound"); },
        .Finish = [](StepTable& t) { BlemishPlay::FinishWound(t); },
        .Midway =
            [](StepTable& t) {
                Finger finger = BlemishPlay::FingerOn(t);
                BlemishPlay::WipeBlood(t, finger);
                finger.Up();
            },
        .Look = [](StepTable& t) { return BlemishPlay::WoundLook(t); },
    },
    {
        .Name = "FaceWash",
        .Step = [] { return Engine::Types::Find("Code.Fsm_FaceWash"); },
        .Finish = [](StepTable& t) { SkinPlay::FinishWash(t, 1); },
        .Midway =
            [](StepTable& t) {
                SkinPlay::SqueezeAll(t, 0);
                ASSERT_TRUE(t.StepUntil([&] { return SkinPlay::CanRub(t); }, 2));
                SkinPlay::Rub(t, 2);
            },
        .Look = [](StepTable& t) { return SkinPlay::WashLook(t); },
    },
    {
        .Name = "FaceClean",
        .Step = [] { return Engine::Types::Find("Code.Fsm_FaceClean"); },
        .Finish = [](StepTable& t) { SkinPlay::FinishClean(t); },
        .Midway =
            [](StepTable& t) {
                ASSERT_TRUE(t.StepUntil([&] { return SkinPlay::CanClean(t); }, 5));
                Finger finger = SkinPlay::FingerOn(t);
                SkinPlay::Circle(t, finger, {2.0f, -1.9f, 0}, 1.5f);
                finger.Up();
            },
        .Look = [](StepTable& t) { return SkinPlay::CleanLook(t); },
    },
    {
        .Name = "FaceSwell",
        .Step = [] { return Engine::Types::Find("Code.Fsm_FaceSwell"); },
        .Finish = [](StepTable& t) { SkinPlay::FinishSwell(t); },
        .Midway = [](StepTable& t) { SkinPlay::LayIceBag(t); },
        .Look = [](StepTable& t) { return SkinPlay::SwellLook(t); },
    },
};

INSTANTIATE_TEST_SUITE_P(Steps, StepTable, ::testing::ValuesIn(Rows),
                         [](const ::testing::TestParamInfo<StepRow>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace Testing
