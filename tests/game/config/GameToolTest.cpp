#include <atomic>
#include <string>

#include <gtest/gtest.h>

#include "engine/base/Service.h"
#include "engine/base/Time.h"
#include "engine/scene/Runtime.h"
#include "engine/services/JavaBridge.h"
#include "engine/services/Preferences.h"
#include "engine/services/Vibrator.h"
#include "game/config/GameTool.h"
#include "game/data/FixtureTables.h"
#include "game/data/GameDataManager.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using Code::Feature;
using Code::GameTool;

class GameToolTest : public EngineTest {};

TEST_F(GameToolTest, HasFeatureWantsEveryAskedFlagInTheStoredSet) {
    // 6 combines GuestOlder and LayoutReverse and lacks GuestLevel.
    Engine::Service<Engine::Preferences>().SetString("Feature", "6");
    EXPECT_TRUE(GameTool::HasFeature(Feature::GuestOlder));
    EXPECT_TRUE(GameTool::HasFeature(Feature::LayoutReverse));
    EXPECT_TRUE(GameTool::HasFeature(Feature::GuestOlder | Feature::LayoutReverse));
    // None asks for no flag, so a set that can be read always satisfies it.
    EXPECT_TRUE(GameTool::HasFeature(Feature::None));
    EXPECT_FALSE(GameTool::HasFeature(Feature::GuestLevel));
    // One flag of the two is present, which is not enough.
    EXPECT_FALSE(GameTool::HasFeature(Feature::GuestOlder | Feature::GuestLevel));
    // Take returns how many lines matched: one for each of the six queries above.
    EXPECT_EQ(Logs.Take("HasFeature:6"), 6);
}

TEST_F(GameToolTest, HasFeatureCountsAMissingSetAsNoFlags) {
    EXPECT_TRUE(GameTool::HasFeature(Feature::None));
    EXPECT_FALSE(GameTool::HasFeature(Feature::GuestLevel));
    EXPECT_EQ(Logs.Take("HasFeature:0"), 2);
}

TEST_F(GameToolTest, HasFeatureIsFalseForEveryFlagWhenTheSetIsNoNumber) {
    for (const char* text : {"abc", "", "5x"}) {
        Engine::Service<Engine::Preferences>().SetString("Feature", text);
        // Unlike a missing set, which counts as 0, a set that can't be read fails even the query
        // for no flags. "5x" shows that the whole text has to be a number.
        EXPECT_FALSE(GameTool::HasFeature(Feature::None)) << '"' << text << '"';
        EXPECT_FALSE(GameTool::HasFeature(Feature::GuestLevel)) << '"' << text << '"';
    }
    // The text is rejected before the line with the set is logged.
    EXPECT_EQ(Logs.Take("HasFeature"), 0);
}

TEST_F(GameToolTest, DelayCallRunsOnceTheSummedFrameTimeReachesTheDelay) {
    constexpr int Never = -1;
    const struct {
        float Delay;
        float TimeScale;
        /// Frames after the starting one; 0 is within the start.
        int RunsAfter;
    } cases[] = {{0, 1, 0}, {-1, 1, 0}, {0.25f, 1, 1}, {0.3f, 1, 2}, {1, 1, 4}, {1, 0, Never}};
    // A quarter has an exact binary form, so four frames add up to exactly 1 and the comparison
    // with the delay can't miss by rounding.
    constexpr float FrameSeconds = 0.25f;
    for (const auto& test : cases) {
        Relaunch();
        Engine::Time::SetScale(test.TimeScale);
        // Gives the starting frame a length of its own. A delay of 0.25 still waits for one more
        // frame, so the time of the starting frame isn't counted.
        Step(1, FrameSeconds);
        int runs = 0;
        Engine::Runtime::Current().Work().Run(GameTool::_DelayCall(test.Delay, [&runs] { ++runs; }));
        int ranAfter = runs > 0 ? 0 : Never;
        for (int frame = 1; frame <= 8; ++frame) {
            Step(1, FrameSeconds);
            // Keeps the first frame only; a second run would show in the check of runs below.
            if (runs > 0 && ranAfter == Never) ranAfter = frame;
        }
        EXPECT_EQ(ranAfter, test.RunsAfter) << "delay " << test.Delay << ", time scale " << test.TimeScale;
        EXPECT_LE(runs, 1);
    }
}

TEST_F(GameToolTest, VibrateRunsTheMotorOnceWhateverTheTime) {
    // Without the platform's class there is no motor, and nothing fails.
    GameTool::Vibrate(0.5f);

    std::atomic<int> vibrations = 0;
    Engine::Service<Engine::JavaBridge>().RegisterClass(
        std::string(Engine::Vibrator::DeviceClass),
        Engine::JavaClass().Static("vibrate", [&vibrations](Engine::JavaArgs) { ++vibrations; }));
    GameTool::Vibrate(0.5f);
    GameTool::Vibrate(3);
    // The call made before the class was registered isn't counted, and the length of a vibration
    // doesn't change the number of calls.
    EXPECT_EQ(vibrations, 2);
}

TEST_F(GameToolTest, VibrateKeepsStillWhileThePlayerHasSwitchedVibrationOff) {
    enum class Hub { Absent, NotSetUp, SetUp };
    const struct {
        Hub Data;
        bool IsOff;
        int Vibrations;
    } cases[] = {{Hub::Absent, false, 1}, {Hub::NotSetUp, false, 1}, {Hub::SetUp, false, 1}, {Hub::SetUp, true, 0}};
    for (const auto& test : cases) {
        // Has to come first: Absent and NotSetUp are only true if the hub of the case before is
        // gone.
        Relaunch();
        std::atomic<int> vibrations = 0;
        Engine::Service<Engine::JavaBridge>().RegisterClass(
            std::string(Engine::Vibrator::DeviceClass),
            Engine::JavaClass().Static("vibrate", [&vibrations](Engine::JavaArgs) { ++vibrations; }));
        // Asking for the instance is enough to create the hub, still without data.
        if (test.Data != Hub::Absent) Code::GameDataManager::Instance();
        if (test.Data == Hub::SetUp) {
            FixtureTables rows;
            rows.Guests = {Guest(1, 0)};
            Code::GameDataManager::Instance().SetUp(rows.Build());
            Logs.Take("The red dots cannot be shown");  // no content here, and no need of it
            // Set after SetUp, since the audio data belongs to a hub that is set up.
            Code::GameDataManager::Instance().AudioData().VibrateIsOff = test.IsOff;
        }
        GameTool::Vibrate(1);
        EXPECT_EQ(vibrations, test.Vibrations) << "hub " << static_cast<int>(test.Data) << ", off " << test.IsOff;
    }
}

}  // namespace
}  // namespace Testing
