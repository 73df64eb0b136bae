/*
 * Pins down when `CommonAction::DelayColl` runs its action, by driving the engine in fixed steps
 * and noting the first frame in which a counter has moved. The delay counts scaled time and has to
 * be exceeded, not just reached. A null action is allowed and the task still ends.
 */
#include "core/CommonAction.h"
#include "engine/base/Time.h"
#include "engine/scene/Runtime.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

class CommonActionTest : public EngineTest {};

TEST_F(CommonActionTest, DelayCollRunsItsActionOnceInTheFirstStepPastTheDelay) {
    constexpr int Never = -1;
    const struct {
        float Delay;
        float TimeScale;
        /// The frames after the one in which it starts.
        int RunsAfter;
    } cases[] = {
        {0, 1, 1}, {0.2f, 1, 1}, {0.25f, 1, 2}, {1, 1, 5}, {1, 0, Never},
    };
    constexpr float FrameSeconds = 0.25f;
    for (const auto& test : cases) {
        Relaunch();
        Engine::Time::SetScale(test.TimeScale);
        // Starts within a frame whose step is 0.25 s long.
        Step(1, FrameSeconds);
        int runs = 0;
        Engine::Runtime::Current().Work().Run(CommonAction::DelayColl(test.Delay, [&runs] { ++runs; }));
        int ranAfter = Never;
        for (int frame = 1; frame <= 8; ++frame) {
            // With a delay of 1 s, four steps of 0.25 s only reach it, so the action is due in the
            // fifth. Eight frames leave room to notice a second run, or none at all at time scale
            // 0.
            Step(1, FrameSeconds);
            if (runs > 0 && ranAfter == Never) ranAfter = frame;
        }
        EXPECT_EQ(ranAfter, test.RunsAfter) << "delay " << test.Delay << ", time scale " << test.TimeScale;
        EXPECT_LE(runs, 1);
    }
}

TEST_F(CommonActionTest, DelayCollWithoutAnActionJustEnds) {
    const Engine::TaskHandle handle = Engine::Runtime::Current().Work().Run(CommonAction::DelayColl(0, nullptr));
    Step(2);
    EXPECT_FALSE(handle.IsRunning());
}

}  // namespace
}  // namespace Testing
