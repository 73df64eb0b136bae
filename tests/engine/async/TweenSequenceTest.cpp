/*
 * Checks how tweens, pauses and callbacks are laid out on one timeline, and how that timeline
 * loops, eases, nests, pauses, rewinds and ends. The fixture's tracked tweens write to plain
 * floats and log their start and end with the current time, so a test can compare the whole order
 * of events with a list of strings. Each test builds a sequence, steps the frames and then reads
 * the floats, the log and the handles. A sequence has to be filled before its first frame, since a
 * started one refuses additions.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/async/Sequence.h"
#include "engine/base/Enum.h"
#include "engine/base/Error.h"
#include "engine/base/Time.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::FloatNear;

class TweenSequenceTest : public Testing::EngineTest {
protected:
    /// A linear tween of `value` that logs its start and end with the time.
    Tween Track(float& value, float end, Seconds duration, std::string name) {
        // `name` is copied into the callbacks because they run after this call has returned, while
        // `value` is held by reference and must outlive the tween. The tests pass floats of the
        // fixture.
        return Tweens::To(
                   scope, [&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear)
            .OnStart([this, name] { Log("start " + name); })
            .OnComplete([this, name] { Log("end " + name); });
    }

    // Two decimals hide the frame length: an event in the first frame, at 1/60 of a second, is
    // logged as 0.02.
    void Log(const std::string& what) { events.push_back(fmt::format("{:.2f} {}", Time::Now(), what)); }

    Scope scope;
    float a = 0, b = 0, c = 0, d = 0;
    std::vector<std::string> events;
};

TEST_F(TweenSequenceTest, AppendJoinInsertIntervalsAndCallbacksLayOutTheTimeline) {
    // Before the final shift, a runs from 0 to 1, b from 0 to 0.5, the callback sits at 1.5 and c
    // runs from 1.5 to 2.5. The tween d goes in at 0.25 and waits out its own 0.25, so it runs
    // from 0.5 to 1. The prepended interval then moves everything by 0.5, giving a length of 3.
    const Sequence sequence = Sequence(scope)
                                  .Append(Track(a, 10, 1, "a"))
                                  .Join(Track(b, 10, 0.5f, "b"))
                                  .AppendInterval(0.5f)
                                  .AppendCallback([this] { Log("callback"); })
                                  .Append(Track(c, 10, 1, "c"))
                                  .Insert(0.25f, Track(d, 10, 0.5f, "d").SetDelay(0.25f))
                                  .PrependInterval(0.5f)
                                  .OnComplete([this] { Log("sequence complete"); });
    EXPECT_EQ(sequence.Duration(), 3);
    StepSeconds(1);
    EXPECT_THAT(a, FloatNear(5, 1e-4f));
    EXPECT_EQ(b, 10);
    EXPECT_EQ(c, 0);
    StepSeconds(2.5f);
    // Events that share a time have a fixed order too: b ends before d starts at 1.00, and the
    // callback comes before c, which was appended after it.
    EXPECT_THAT(events,
                ElementsAre("0.50 start a", "0.50 start b", "1.00 end b", "1.00 start d", "1.50 end a", "1.50 end d",
                            "2.00 callback", "2.00 start c", "3.00 end c", "3.00 sequence complete"));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenSequenceTest, EachStepStartsFromWhereTheOneBeforeLeftTheValue) {
    // `a` is 0 when both tweens are created, so the second would have nowhere to go if it read its
    // start then. It has to read 10 once its turn comes.
    Sequence(scope)
        .Append(Tweens::To(
            scope, [this] { return a; }, [this](float v) { a = v; }, 10, 1))
        .Append(Tweens::To(
            scope, [this] { return a; }, [this](float v) { a = v; }, 0, 1));
    StepSeconds(1);
    EXPECT_EQ(a, 10);
    StepSeconds(0.5f);
    // Half way, out-quad has covered 1 - 0.5 * 0.5 = 0.75 of the change, leaving 10 - 7.5 = 2.5.
    EXPECT_THAT(a, FloatNear(2.5f, 1e-3f)) << "out-quad from 10 to 0, half way";
    StepSeconds(0.5f);
    EXPECT_EQ(a, 0);
}

TEST_F(TweenSequenceTest, LoopsReplayTheTimelineAndItsCallbacks) {
    struct Case {
        LoopType Type;
        float AtOneAndAQuarter;
        int Callbacks;
    };
    // The callback sits at the end of a one-second timeline. Three restarting loops pass it three
    // times, while Yoyo plays its second loop backwards and passes it forwards in loops one and
    // three only. A quarter into the second loop, `a` is 2.5 going up or 7.5 coming down.
    for (const Case& test : {Case{LoopType::Restart, 2.5f, 3}, Case{LoopType::Yoyo, 7.5f, 2}}) {
        SCOPED_TRACE(EnumName(test.Type));
        a = 0;
        int callbacks = 0;
        int steps = 0;
        Sequence(scope)
            .Append(Tweens::To(
                        scope, [this] { return a; }, [this](float v) { a = v; }, 10, 1)
                        .SetEase(Ease::Linear))
            .AppendCallback([&] { ++callbacks; })
            .SetLoops(3, test.Type)
            .OnStepComplete([&] { ++steps; });
        StepSeconds(1.25f);
        EXPECT_THAT(a, FloatNear(test.AtOneAndAQuarter, 1e-3f));
        StepSeconds(2);
        EXPECT_EQ(a, 10);
        EXPECT_EQ(callbacks, test.Callbacks) << "callbacks run as the timeline passes them forwards";
        // Unlike the callback on the timeline, this one also counts the loop that runs backwards.
        EXPECT_EQ(steps, 3);
    }
}

TEST_F(TweenSequenceTest, AnEaseShapesTheWholeTimeline) {
    // The ease bends the time of the sequence, not the values of its linear children: at half the
    // duration InQuad gives 0.5 * 0.5 = 0.25 of two seconds, so a is half done and b has not
    // begun.
    Sequence(scope).Append(Track(a, 10, 1, "a")).Append(Track(b, 10, 1, "b")).SetEase(Ease::InQuad);
    StepSeconds(1);
    EXPECT_THAT(a, FloatNear(5, 1e-3f)) << "a quarter of the way through two seconds";
    EXPECT_EQ(b, 0);
    StepSeconds(1);
    EXPECT_EQ(b, 10);
}

TEST_F(TweenSequenceTest, ANestedSequencePlaysInItsPlaceWithItsLoops) {
    const Sequence inner =
        Sequence(scope).Append(Track(a, 10, 1, "a")).AppendCallback([this] { Log("inner callback"); }).SetLoops(2);
    // The inner sequence fills 2 seconds, its two loops of 1, so the outer one lasts 0.5 + 2 +
    // 0.5.
    const Sequence outer = Sequence(scope).AppendInterval(0.5f).Append(inner).Append(Track(b, 10, 0.5f, "b"));
    EXPECT_EQ(outer.Duration(), 3);
    StepSeconds(3);
    // The inner loop replays a, yet "start a" appears once, while its end and the callback are
    // logged in both loops.
    EXPECT_THAT(events, ElementsAre("0.50 start a", "1.50 end a", "1.50 inner callback", "2.50 end a",
                                    "2.50 inner callback", "2.50 start b", "3.00 end b"));
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenSequenceTest, ACallbackMayPauseTheSequenceUntilPlayedAgain) {
    a = -18;
    // Declared on its own before the chain, because the pausing callback copies the handle and
    // needs it already constructed.
    Sequence flight(scope);
    flight
        .Append(Tweens::To(
            scope, [this] { return a; }, [this](float v) { a = v; }, 0, 1))
        .AppendInterval(1)
        .AppendCallback([flight] { flight.Pause(); })
        .Append(Tweens::To(
            scope, [this] { return a; }, [this](float v) { a = v; }, -14, 1))
        .OnComplete([this] { Log("landed"); });
    StepSeconds(5);
    EXPECT_EQ(a, 0);
    EXPECT_FALSE(flight.IsPlaying());
    flight.Play();
    StepSeconds(1);
    EXPECT_EQ(a, -14);
    EXPECT_THAT(events, ElementsAre("6.00 landed"));
}

TEST_F(TweenSequenceTest, RefusesWhatCannotPlayInIt) {
    const Sequence started = Sequence(scope).Append(Track(a, 1, 1, "a"));
    // One frame is enough to start the sequence and close it to further steps.
    Step();
    EXPECT_THROW(started.Append(Track(b, 1, 1, "b")), Error);
    EXPECT_THROW(started.AppendCallback([] {}), Error);

    const Sequence other(scope);
    // A child that loops for ever would leave the timeline without an end. `other` must stay
    // usable after the refusal, as the next append to it shows.
    EXPECT_THROW(other.Append(Track(b, 1, 1, "b").SetLoops(-1)), Error);
    const Tween nested = Track(c, 1, 1, "c");
    other.Append(nested);
    // A tween belongs to one sequence at most, and once inside it can't be made endless either.
    EXPECT_THROW(Sequence(scope).Append(nested), Error);
    EXPECT_THROW(nested.SetLoops(-1), Error);
    EXPECT_THROW(other.Append(other), Error);
    const Sequence outer = Sequence(scope).Append(other);
    // `other` already sits inside `outer`, so this would close a circle, just as appending a
    // sequence to itself would.
    EXPECT_THROW(other.Append(outer), Error);
    const Tween running = Track(d, 1, 1, "d");
    Step();
    EXPECT_THROW(Sequence(scope).Append(running), Error);
}

TEST_F(TweenSequenceTest, KillingByTargetTakesATweenOutOfItsSequence) {
    const int camera = 0;
    Sequence sequence(scope);
    sequence.Append(Track(a, 10, 1, "a").SetTarget(camera)).Append(Track(b, 10, 1, "b")).AppendCallback([this] {
        Log("callback");
    });
    StepSeconds(0.5f);
    // The target was set on the child alone, and the query still has to find it while the sequence
    // drives it. Pausing the sequence makes the same query false.
    EXPECT_TRUE(Tweens::IsTweening(camera)) << "a tween in a playing sequence is tweening";
    sequence.Pause();
    EXPECT_FALSE(Tweens::IsTweening(camera));
    sequence.Play();
    // Counts the one child, not the sequence around it. The place of the killed tween stays on the
    // timeline: b still starts at 1.00, a stays at 5 and "end a" is never logged.
    EXPECT_EQ(Tweens::Kill(camera), 1);
    StepSeconds(2);
    EXPECT_THAT(a, FloatNear(5, 1e-3f));
    EXPECT_EQ(b, 10);
    EXPECT_THAT(events, ElementsAre("0.02 start a", "1.00 start b", "2.00 end b", "2.00 callback"));
}

TEST_F(TweenSequenceTest, KillingTheSequenceSilencesItsTweensAndCompletingPlaysThemOut) {
    std::vector<Tween> children;
    // Replaces the handles in `children` on each call, so the checks on them must come before the
    // next build.
    const auto build = [&] {
        children = {Track(a, 10, 1, "a"), Track(b, 10, 1, "b")};
        return Sequence(scope)
            .Append(children[0])
            .Append(children[1])
            .AppendCallback([this] { Log("callback"); })
            .OnKill([this] { Log("kill"); });
    };
    const Sequence killed = build();
    StepSeconds(0.5f);
    killed.Kill();
    EXPECT_FALSE(children[0].IsActive());
    EXPECT_FALSE(children[1].IsActive());
    StepSeconds(2);
    EXPECT_THAT(events, ElementsAre("0.02 start a", "0.50 kill"));

    events.clear();
    // The killed sequence left `a` at 5, and the second run has to begin from 0 again.
    a = b = 0;
    const Sequence completed = build();
    StepSeconds(0.5f);
    completed.Complete();
    EXPECT_EQ(a, 10);
    EXPECT_EQ(b, 10);
    // The second run begins at 2.5, so its first frame logs 2.52. Completing at 3.00 plays the
    // rest out in timeline order within that one moment, including the start of b, which had not
    // been reached.
    EXPECT_THAT(events,
                ElementsAre("2.52 start a", "3.00 end a", "3.00 start b", "3.00 end b", "3.00 callback", "3.00 kill"));
}

TEST_F(TweenSequenceTest, RestartingPutsEverythingBackAndPlaysItAgain) {
    int callbacks = 0;
    const Sequence sequence =
        Sequence(scope).Append(Track(a, 10, 1, "a")).Append(Track(b, 10, 1, "b")).InsertCallback(0.5f, [&] {
            ++callbacks;
        });
    StepSeconds(1.5f);
    // Undoes both the finished a and the half-done b, and leaves the sequence paused. It goes back
    // past the callback at 0.5 without calling it, so the total of 2 comes from the two forward
    // passes.
    sequence.Rewind();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    StepSeconds(1);
    EXPECT_EQ(a, 0);
    sequence.Restart();
    StepSeconds(2);
    EXPECT_EQ(a, 10);
    EXPECT_EQ(b, 10);
    EXPECT_EQ(callbacks, 2);
}

TEST_F(TweenSequenceTest, ScopesEndingMidwayAreSafe) {
    // A step's own scope ends: that tween drops out and the rest plays on.
    auto step = std::make_unique<Scope>();
    // Only this tween belongs to the short-lived scope; the sequence and b belong to the
    // fixture's.
    const Tween dropped = Tweens::To(
        *step, [this] { return a; }, [this](float v) { a = v; }, 10, 1);
    Sequence(scope).Append(dropped).Append(Track(b, 10, 1, "b"));
    StepSeconds(0.5f);
    step.reset();
    StepSeconds(1.5f);
    EXPECT_FALSE(dropped.IsActive());
    EXPECT_EQ(b, 10);

    // The sequence's scope ends from inside one of its callbacks.
    events.clear();
    auto owner = std::make_unique<Scope>();
    Sequence(*owner)
        .Append(Tweens::To(
            *owner, [this] { return c; }, [this](float v) { c = v; }, 10, 1))
        .AppendCallback([&owner, word = std::string(64, 'x')] {
            owner.reset();
            EXPECT_EQ(word.size(), 64u);
        })
        .AppendCallback([this] { Log("after the end"); })
        .Append(Track(d, 10, 1, "d"));
    StepSeconds(3);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(c, 10);
    // This tween was made in the fixture's scope, which is still alive, but it has no life apart
    // from the sequence that held it.
    EXPECT_EQ(d, 0);
}

}  // namespace
