/*
 * Checks the awaitable waits by running small coroutines in a Scope and stepping frames by hand.
 * Delay, Until, NextFrame and Frames suspend until a later Step finds them due, while a wait that
 * is already over lets the coroutine run on inside scope.Run itself. CompletionSource carries one
 * outcome, a value or a failure, from whoever sets it to whoever awaits Result, and Follow fills
 * it from a task. The coroutines report back through captured locals and `lines`, which are read
 * between steps.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/async/FrameFixture.h"
#include "engine/async/Scope.h"
#include "engine/async/Wait.h"
#include "engine/base/Error.h"

namespace {

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class WaitTest : public Testing::FrameFixture {
protected:
    Scope scope;
    std::vector<std::string> lines;
};

TEST_F(WaitTest, DelaysCountScaledOrRealTime) {
    Time::SetScale(0.5f);
    int scaledFrame = 0;
    int realFrame = 0;
    int frame = 0;
    // The lambda is handed over uncalled. Captures live in the closure and not in the coroutine
    // frame, so the closure has to outlast each suspension.
    scope.Run([&]() -> Task<> {
        co_await Delay(0.5f);
        scaledFrame = frame;
    });
    scope.Run([&]() -> Task<> {
        co_await Delay(0.5f, TimeBase::Real);
        realFrame = frame;
    });
    bool atOnce = false;
    // Zero and negative delays do not suspend, in either time base, so the flag is set before any
    // frame is stepped.
    scope.Run([&]() -> Task<> {
        co_await Delay(0);
        co_await Delay(-1, TimeBase::Real);
        atOnce = true;
    });
    EXPECT_TRUE(atOnce);
    for (frame = 1; frame <= 70; ++frame) Step();
    // Half a second at 60 frames a second is 30 frames of real time, or 60 at half speed.
    EXPECT_EQ(realFrame, 30);
    EXPECT_EQ(scaledFrame, 60);
}

TEST_F(WaitTest, AScaledDelayStandsStillWhileTimeIsStopped) {
    bool done = false;
    scope.Run([&]() -> Task<> {
        co_await Delay(0.1f);
        done = true;
    });
    // Sixty frames at scale zero add nothing to the delay. Back at full speed, 0.1 seconds takes
    // six frames.
    Time::SetScale(0);
    Step(60);
    EXPECT_FALSE(done);
    Time::SetScale(1);
    Step(6);
    EXPECT_TRUE(done);
}

TEST_F(WaitTest, UntilResumesOnceTheConditionHoldsAndPassesOnWhatItThrows) {
    int value = 0;
    int asked = 0;
    scope.Run([&]() -> Task<> {
        // The condition is asked once on the spot and then once a frame: at the start, at value 1
        // and at value 2, which makes three.
        co_await Until([&] {
            ++asked;
            return value >= 2;
        });
        lines.emplace_back("held");
        try {
            // The return type is spelled out because a body that only throws would deduce void.
            // This wait begins in the very step that ended the first one, so its error is caught
            // in that step too.
            co_await Until([&]() -> bool { throw Error("the condition broke"); });
        } catch (const Error& failure) {
            lines.emplace_back(failure.what());
        }
    });
    EXPECT_EQ(asked, 1);
    value = 1;
    Step();
    EXPECT_THAT(lines, IsEmpty());
    value = 2;
    Step();
    EXPECT_EQ(asked, 3);
    EXPECT_THAT(lines, ElementsAre("held", "the condition broke"));

    bool atOnce = false;
    scope.Run([&]() -> Task<> {
        co_await Until([] { return true; });
        atOnce = true;
    });
    EXPECT_TRUE(atOnce);
}

TEST_F(WaitTest, ACompletionSourceGivesEveryWaiterTheFirstOutcome) {
    CompletionSource<int> source;
    for (const char* name : {"a", "b"}) {
        // `name` and `source` are captured by value since both waiters outlive the loop variable.
        // Copies of a source share one outcome.
        scope.Run([&, name, source]() -> Task<> { lines.push_back(name + std::to_string(co_await source.Result())); });
    }
    Step(3);
    EXPECT_THAT(lines, IsEmpty());
    source.SetResult(4);
    // Only the first outcome counts. The second result and the failure after it are ignored
    // without an error.
    source.SetResult(5);
    source.SetFailure(std::make_exception_ptr(Error("too late")));
    Step();
    EXPECT_THAT(lines, ElementsAre("a4", "b4"));

    // A waiter that comes after the outcome has it at once.
    scope.Run([&, source]() -> Task<> { lines.push_back("c" + std::to_string(co_await source.Result())); });
    EXPECT_EQ(lines.back(), "c4");
}

TEST_F(WaitTest, ACompletionSourcePassesAFailureToEveryWaiter) {
    CompletionSource<> source;
    for (int i = 0; i < 2; ++i) {
        scope.Run([&, source]() -> Task<> {
            try {
                co_await source.Result();
            } catch (const Error& failure) {
                lines.emplace_back(failure.what());
            }
        });
    }
    // This lambda is called at once and its closure is gone while the task still runs, which works
    // because it captures nothing.
    scope.Run(source.Follow([]() -> Task<> {
        co_await NextFrame();
        throw Error("the work failed");
    }()));
    Step(3);
    EXPECT_THAT(lines, ElementsAre("the work failed", "the work failed"));
    EXPECT_TRUE(source.IsDone());
    // The error went to the source, so the scope that ran Follow does not report it as a failure
    // of its own.
    EXPECT_THAT(Failures(), IsEmpty());
}

TEST_F(WaitTest, FollowTakesTheResultOfTheWork) {
    CompletionSource<std::string> source;
    scope.Run(source.Follow([]() -> Task<std::string> {
        co_await Frames(2);
        co_return "loaded";
    }()));
    std::string seen;
    scope.Run([&, source]() -> Task<> { seen = co_await source.Result(); });
    // One step is too few for a wait of two frames, so the source must still be open here.
    Step();
    EXPECT_FALSE(source.IsDone());
    Step(2);
    EXPECT_EQ(seen, "loaded");
}

}  // namespace
