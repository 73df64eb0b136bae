/*
 * Checks how coroutine tasks run on the Scheduler: when they start and resume, how values and
 * exceptions travel through awaited tasks, and when their frames are released. A task runs inside
 * Run up to its first wait, and from then on moves only when Step ticks the scheduler. The tests
 * therefore compare what was recorded before and after a given number of steps. Errors that leave
 * a task are read back through Failures.
 */
#include <memory>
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
using ::testing::HasSubstr;

class TaskTest : public Testing::FrameFixture {
protected:
    // Destroyed before the fixture's base destructor ends the services, so tasks left over by a
    // test are normally ended by their scope first.
    Scope scope;
};

// Parameters are taken by value, since they are copied into the coroutine's frame and are read
// after the wait.
Task<int> Doubled(int value, int frames) {
    co_await Frames(frames);
    co_return value * 2;
}

Task<int> Failing(int frames) {
    co_await Frames(frames);
    throw Error("the inner task failed");
}

TEST_F(TaskTest, RunsAtOnceUpToItsFirstWaitAndThenOnceAFrame) {
    std::vector<std::string> lines;
    scope.Run([&]() -> Task<> {
        lines.push_back("start");
        co_await NextFrame();
        lines.push_back("one frame on");
        co_await Frames(2);
        lines.push_back("three frames on");
    });
    EXPECT_THAT(lines, ElementsAre("start"));
    Step();
    EXPECT_THAT(lines, ElementsAre("start", "one frame on"));
    Step();
    // Frames(2) began in the first step and needs two more, so the second step adds nothing.
    EXPECT_EQ(lines.size(), 2u);
    Step();
    EXPECT_THAT(lines, ElementsAre("start", "one frame on", "three frames on"));
}

TEST_F(TaskTest, AwaitedTasksPassValuesAndFailuresUpTheChain) {
    std::vector<std::string> results;
    const TaskHandle handle = scope.Run([&]() -> Task<> {
        // Zero frames completes without leaving the chain; one frame waits inside the inner task.
        const int immediate = co_await Doubled(2, 0);
        // The first call gave 4 without a wait, so this one gives 8 after one frame.
        const int later = co_await Doubled(immediate, 1);
        results.push_back(std::to_string(later));
        try {
            // The exception is thrown in a later tick, inside the inner task, and must still
            // surface at this co_await so that the catch block sees it.
            co_await Failing(1);
            results.push_back("not reached");
        } catch (const Error& failure) {
            results.emplace_back(failure.what());
        }
        // 10 plus the doubled 1 gives 12, passed up through two levels of tasks. The three waits
        // in this task take one frame each, so five steps are enough.
        const int last = co_await [](int base) -> Task<int> { co_return base + co_await Doubled(1, 1); }(10);
        results.push_back(std::to_string(last));
    });
    Step(5);
    EXPECT_THAT(results, ElementsAre("8", "the inner task failed", "12"));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(Failures().empty());
}

TEST_F(TaskTest, AnUncaughtFailureIsLoggedOnceAndEndsOnlyThatTask) {
    bool otherFinished = false;
    scope.Run([]() -> Task<> { co_await Failing(1); });
    scope.Run([&]() -> Task<> {
        co_await Frames(2);
        otherFinished = true;
    });
    // A failure before the first wait is reported at once.
    scope.Run([]() -> Task<> {
        throw std::runtime_error("failed at once");
        // Never reached, but without it the lambda would be no coroutine and would throw straight
        // out of its call.
        co_return;
    });
    EXPECT_THAT(Failures(), ElementsAre(HasSubstr("failed at once")));
    Step(3);
    EXPECT_THAT(Failures(), ElementsAre(HasSubstr("failed at once"), HasSubstr("the inner task failed")));
    EXPECT_TRUE(otherFinished);
}

TEST_F(TaskTest, RunKeepsALambdasCapturesAndATaskWithAValue) {
    auto kept = std::make_shared<int>(7);
    std::weak_ptr<int> watch = kept;
    int seen = 0;
    // The closure passed to Run is a temporary that dies with this statement, while `kept` is read
    // a frame later. Run must therefore hold the closure until the task is done, and no longer.
    scope.Run([kept = std::move(kept), &seen]() -> Task<> {
        co_await NextFrame();
        seen = *kept;
    });
    // The result, 8, is dropped; a task with a value can be run just like one without.
    scope.Run(Doubled(4, 1));
    EXPECT_FALSE(watch.expired());
    Step();
    EXPECT_EQ(seen, 7);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(Service<Scheduler>().CountRunning(), 0u);
}

TEST_F(TaskTest, TicksResumeInStartOrderAndTasksStartedInATickWaitForTheNext) {
    std::vector<std::string> order;
    int asked = 0;
    for (const char* name : {"a", "b", "c"}) {
        // `name` is captured by value because the loop variable is gone by the time that the task
        // resumes.
        scope.Run([&order, name]() -> Task<> {
            co_await NextFrame();
            order.emplace_back(name);
        });
    }
    scope.Run([&]() -> Task<> {
        co_await NextFrame();
        order.emplace_back("starter");
        scope.Run([&]() -> Task<> {
            // The condition is asked once on starting, within the tick, and not again until the
            // next. The two later steps bring `asked` to 2 and then 3, where 3 > 2 ends the wait.
            co_await Until([&] { return ++asked > 2; });
            order.emplace_back("started");
        });
    });
    Step();
    EXPECT_THAT(order, ElementsAre("a", "b", "c", "starter"));
    EXPECT_EQ(asked, 1);
    Step(2);
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(order.back(), "started");
}

TEST_F(TaskTest, CancelAllStopsEveryTaskAndReleasesItsFrames) {
    auto kept = std::make_shared<int>(0);
    std::weak_ptr<int> watch = kept;
    Scope other;
    bool resumed = false;
    scope.Run([kept]() -> Task<> { co_await Frames(5); });
    other.Run([&]() -> Task<> {
        co_await NextFrame();
        resumed = true;
    });
    // Drops the test's own reference, leaving the copy in the task's closure as the last one.
    kept.reset();
    // Reaches the tasks of both scopes, without either scope being ended.
    Service<Scheduler>().CancelAll();
    EXPECT_TRUE(watch.expired());
    Step(6);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(Service<Scheduler>().CountRunning(), 0u);
}

TEST_F(TaskTest, WaitingTasksAreCancelledWhenTheServicesEnd) {
    auto kept = std::make_shared<int>(0);
    std::weak_ptr<int> watch = kept;
    scope.Run([kept = std::move(kept)]() -> Task<> { co_await Frames(5); });
    // The scope is still alive here, so the release must come from the services ending. The
    // fixture's destructor ends them once more afterwards.
    Detail::EndServices();
    EXPECT_TRUE(watch.expired());
}

}  // namespace
