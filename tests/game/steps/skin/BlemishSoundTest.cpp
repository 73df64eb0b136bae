// The blemish steps' sound is the step's own and is given back when the step is left: a pause that was due when the
// player left never reaches the source, which someone else may have borrowed by then.
#include <functional>

#include <gtest/gtest.h>

#include "game/managers/GameSceneController.h"
#include "game/steps/skin/BlemishVisit.h"

namespace Testing {
namespace {

using Code::ClipType;

class BlemishSoundTest;

/// A step that hums while it erases: how to reach it and have it erase a little.
struct SoundRow {
    const char* Name;
    std::function<void(BlemishSoundTest&)> Enter;
    /// Erases a little and lifts the finger, so that the pause is due.
    std::function<void(BlemishSoundTest&)> EraseABit;
    ClipType Clip;
};

void PrintTo(const SoundRow& row, std::ostream* out) {
    *out << row.Name;
}

class BlemishSoundTest : public BlemishVisit, public ::testing::WithParamInterface<SoundRow> {};

TEST_P(BlemishSoundTest, APauseDueWhenTheStepIsLeftNeverReachesTheReturnedSource) {
    GetParam().Enter(*this);
    GetParam().EraseABit(*this);
    ASSERT_TRUE(Plays(GetParam().Clip)) << "hums while it erases";
    Step();
    Screen().Back();
    EXPECT_EQ(LentSources(), 0);

    // Whoever borrows the source next keeps it playing.
    Code::GameSceneController& salon = Code::GameSceneController::Instance();
    const Engine::Ref<Engine::AudioSource> next = salon.RequestSource();
    ASSERT_TRUE(next);
    next->Clip = Code::GameAudioManager::Instance().GetClip(ClipType::Brush);
    next->Loop = true;
    next->Play();
    StepSeconds(0.5f);
    EXPECT_TRUE(next->IsPlaying());
    EXPECT_FALSE(next->IsPaused());
    salon.RecycleSource(next);
}

const SoundRow Rows[] = {
    {
        .Name = "FaceNevus",
        .Enter = [](BlemishSoundTest& t) { t.StartBlemishes(); },
        .EraseABit =
            [](BlemishSoundTest& t) {
                ASSERT_TRUE(t.StepUntil([&] { return BlemishPlay::CanRemoveMoles(t); }, 4));
                Finger finger = BlemishPlay::FingerOn(t);
                BlemishPlay::NibbleMole(t, finger, 0);
                finger.Up();
            },
        .Clip = ClipType::FaceScar,
    },
    {
        .Name = "FaceScar",
        .Enter = [](BlemishSoundTest& t) { t.EnterScars(); },
        .EraseABit =
            [](BlemishSoundTest& t) {
                ASSERT_TRUE(t.StepUntil([&] { return BlemishPlay::Scar(t).Step == Code::FaceScarStep::DrawRight; }, 4));
                Finger finger = BlemishPlay::FingerOn(t);
                BlemishPlay::StrokeSeam(t, finger, Code::FaceScarStep::DrawRight);
                finger.Up();
            },
        .Clip = ClipType::FaceScar,
    },
    {
        .Name = "FaceWound",
        .Enter = [](BlemishSoundTest& t) { t.EnterWound(); },
        .EraseABit =
            [](BlemishSoundTest& t) {
                ASSERT_TRUE(t.StepUntil([&] { return BlemishPlay::CanWipe(t); }, 5));
                Finger finger = BlemishPlay::FingerOn(t);
                const Code::FaceWoundData& wound = BlemishPlay::Wound(t);
                BlemishPlay::Scrub(finger, BlemishPlay::BoundsOf(*wound.Blood), 0.1f,
                                   [&] { return wound.Blood2Clean->Fill() >= 0.3f; });
                finger.Up();
            },
        .Clip = ClipType::WoundClean,
    },
};

INSTANTIATE_TEST_SUITE_P(Steps, BlemishSoundTest, ::testing::ValuesIn(Rows),
                         [](const ::testing::TestParamInfo<SoundRow>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace Testing
