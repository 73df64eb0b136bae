/*
 * Checks what happens to tasks, delayed calls, clean-ups, tokens and child scopes when a Scope
 * ends, closes or is destroyed. The tests start work on a scope, move time on with Step, and
 * compare the strings that the callbacks left in `lines`, so both the calls made and their order
 * count. A weak_ptr to something captured by a task shows when its frame was released. Several
 * tests end or destroy the scope from inside its own callbacks, where the running code must
 * outlive the scope's bookkeeping.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/async/FrameFixture.h"
#include "engine/async/Scope.h"
#include "engine/async/Wait.h"

namespace {

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ScopeTest : public Testing::FrameFixture {
protected:
    /// Lets a test see what closing does.
    struct ClosableScope : Scope {
        using Scope::Close;
    };

    std::vector<std::string> lines;
};

TEST_F(ScopeTest, EndingCancelsTasksAndDelayedCallsWhichRunNoFurtherLine) {
    Scope scope;
    auto kept = std::make_shared<int>(0);
    std::weak_ptr<int> watch = kept;
    // Moving `kept` into the closure leaves the task as its only owner, so `watch` expires exactly
    // when the task's closure is released.
    const TaskHandle task = scope.Run([&, kept = std::move(kept)]() -> Task<> {
        lines.emplace_back("task began");
        co_await NextFrame();
        lines.emplace_back("task resumed");
    });
    const TaskHandle call = scope.After(0.5f, [&] { lines.emplace_back("called"); });
    EXPECT_TRUE(task.IsRunning());
    EXPECT_TRUE(call.IsRunning());
    scope.End();
    EXPECT_FALSE(task.IsRunning());
    EXPECT_FALSE(call.IsRunning());
    EXPECT_TRUE(watch.expired()) << "a cancelled task's frame must be released at once";
    // Sixty frames of 1/60 s make one second, well past the 0.5 s delay, so a call that survived
    // End would show up here.
    Step(60);
    EXPECT_THAT(lines, ElementsAre("task began"));

    // The scope can be used again after it ends.
    scope.After(0, [&] { lines.emplace_back("at once"); });
    scope.After(0.1f, [&] { lines.emplace_back("later"); });
    EXPECT_THAT(lines, ElementsAre("task began", "at once"));
    // Six frames of 1/60 s reach the 0.1 s delay; the zero delay above needed no frame, since its
    // line was there before any Step.
    Step(6);
    EXPECT_THAT(lines, ElementsAre("task began", "at once", "later"));
}

TEST_F(ScopeTest, AHandleCancelsOnlyItsOwnWork) {
    Scope scope;
    TaskHandle first = scope.After(0.1f, [&] { lines.emplace_back("first"); });
    scope.After(0.1f, [&] { lines.emplace_back("second"); });
    // A second Cancel, and Cancel on a handle that never had work, must do nothing; neither may
    // reach the second call.
    first.Cancel();
    first.Cancel();
    TaskHandle{}.Cancel();
    Step(10);
    EXPECT_THAT(lines, ElementsAre("second"));
}

TEST_F(ScopeTest, ATaskThatEndsItsOwnScopeStopsAtItsNextWait) {
    Scope scope;
    auto kept = std::make_shared<int>(0);
    std::weak_ptr<int> watch = kept;
    scope.Run([&, kept = std::move(kept)]() -> Task<> {
        co_await NextFrame();
        // End is called while this coroutine is on the stack, so its frame can't be freed yet. The
        // line after it still runs, and the next co_await is where the task stops and lets go of
        // `kept`.
        scope.End();
        lines.emplace_back("rest of the line");
        co_await NextFrame();
        lines.emplace_back("after the next wait");
    });
    Step(3);
    EXPECT_THAT(lines, ElementsAre("rest of the line"));
    EXPECT_TRUE(watch.expired());

    // Before the first suspension, from inside a wait's condition, and from an awaited task.
    scope.Run([&]() -> Task<> {
        // The condition is asked while Run is still starting the task. It returns true, yet the
        // task must not go on, because the scope ended during the question.
        co_await Until([&] {
            scope.End();
            return true;
        });
        lines.emplace_back("after the condition");
    });
    scope.Run([&]() -> Task<> {
        // The inner task finishes without suspending, so only the ended scope keeps the outer one
        // from continuing.
        co_await [&]() -> Task<> {
            scope.End();
            co_return;
        }();
        lines.emplace_back("after the inner task");
    });
    Step(3);
    EXPECT_THAT(lines, ElementsAre("rest of the line"));
    // Being cancelled isn't a failure: nothing of error level may be logged for any of these
    // tasks.
    EXPECT_THAT(Failures(), IsEmpty());
}

TEST_F(ScopeTest, ADelayedCallMayEndAndDestroyItsScope) {
    auto scope = std::make_optional<Scope>();
    scope->After(0.1f, [&] {
        scope->End();
        // The closure being run belongs to work of the scope destroyed here, yet the next line
        // still reads its captures. The call must therefore keep its closure alive until it
        // returns.
        scope.reset();
        lines.emplace_back("called");
    });
    Step(10);
    EXPECT_THAT(lines, ElementsAre("called"));
}

TEST_F(ScopeTest, CleanUpsRunOncePerEndNewestFirst) {
    Scope scope;
    scope.OnEnd([&] { lines.emplace_back("first"); });
    scope.OnEnd([&] { lines.emplace_back("second"); });
    // A throwing clean-up is logged as one error and must not stop the older ones: after "third"
    // it throws, then "second" and "first" still run.
    scope.OnEnd([&] { throw std::runtime_error("a clean-up failed"); });
    scope.OnEnd([&] { lines.emplace_back("third"); });
    scope.End();
    scope.End();
    EXPECT_THAT(lines, ElementsAre("third", "second", "first"));
    EXPECT_EQ(Failures().size(), 1u);
}

TEST_F(ScopeTest, TokensAndBoundCallbacksLapseWhenTheScopeEnds) {
    Scope scope;
    const ScopeToken token = scope.Token();
    int calls = 0;
    auto bound = scope.Bind([&](int add) { calls += add; });
    EXPECT_TRUE(token);
    bound(2);
    scope.End();
    // The callback can be called after the end but does nothing, so `calls` stays at 2 instead of
    // reaching 5.
    bound(3);
    EXPECT_FALSE(token);
    EXPECT_FALSE(ScopeToken{});
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(scope.Token()) << "a new token belongs to the scope's next use";
}

TEST_F(ScopeTest, AChildEndsWithItsParentAndEitherMayBeDestroyedFirst) {
    Scope parent;
    auto child = std::make_unique<Scope>(&parent);
    auto grandchild = std::make_unique<Scope>(child.get());
    child->OnEnd([&] { lines.emplace_back("child"); });
    grandchild->After(0.1f, [&] { lines.emplace_back("grandchild called"); });
    const ScopeToken token = grandchild->Token();

    // Ending goes down the tree, cancelling the grandchild's call and lapsing its token, but the
    // links between the scopes stay. That's why parent.End() below also cancels the call that the
    // grandchild makes next.
    child->End();
    EXPECT_FALSE(token);
    EXPECT_THAT(lines, ElementsAre("child"));
    grandchild->After(0.1f, [&] { lines.emplace_back("grandchild called"); });
    parent.End();
    Step(10);
    EXPECT_THAT(lines, ElementsAre("child")) << "a clean-up runs once, and the parent ended the grandchild";

    // Destroying the child detaches it from both sides.
    child.reset();
    // The parent must no longer hold the destroyed child, and the grandchild must no longer point
    // to it.
    parent.End();
    grandchild->After(0, [&] { lines.emplace_back("orphan still works"); });
    EXPECT_EQ(lines.back(), "orphan still works");

    // Destroying the parent ends the child, which stays usable.
    auto outer = std::make_unique<Scope>();
    Scope inner(outer.get());
    inner.After(0.1f, [&] { lines.emplace_back("cancelled with the parent"); });
    // The first call on `inner` is cancelled here, while the one added afterwards runs within the
    // ten steps.
    outer.reset();
    inner.After(0.1f, [&] { lines.emplace_back("inner called"); });
    Step(10);
    EXPECT_EQ(lines.back(), "inner called");
    EXPECT_EQ(std::ranges::count(lines, "cancelled with the parent"), 0);
}

TEST_F(ScopeTest, AChildThatAParentsCleanUpDestroysIsNotEnded) {
    Scope parent;
    auto first = std::make_unique<Scope>(&parent);
    auto second = std::make_unique<Scope>(&parent);
    // The parent is going through its children when one of them disappears, so it must not keep
    // using a pointer to a child that a clean-up may have destroyed.
    first->OnEnd([&] { second.reset(); });
    parent.End();
    EXPECT_EQ(second, nullptr);
}

TEST_F(ScopeTest, AClosedScopeRunsNothingNew) {
    ClosableScope scope;
    scope.OnEnd([&] { lines.emplace_back("ended"); });
    // Closing ends the scope, so the clean-up runs, and then refuses new work for good. After a
    // plain End, by contrast, Token() is valid again.
    scope.Close();
    const TaskHandle handle = scope.Run([&]() -> Task<> {
        lines.emplace_back("ran");
        // The co_return makes the lambda a coroutine; its body is never entered here.
        co_return;
    });
    scope.After(0, [&] { lines.emplace_back("called"); });
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_FALSE(scope.Token());
    EXPECT_THAT(lines, ElementsAre("ended"));
}

}  // namespace
