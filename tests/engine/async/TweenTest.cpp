/*
 * Checks single tweens from creation to their end: values and eases, delays, loops, pausing,
 * lookup by target or id, and each way of ending early. The fixture animates one float in its own
 * scope and can record callbacks as words, so a test steps frames and compares the value and the
 * words with what it expects. A default frame is 1/60 of a second, which is why many checks count
 * frames: 60 of them finish a tween of one second. Completing or killing a tween runs its OnKill,
 * whereas a scope or target that goes away ends it without a word.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/async/Tween.h"
#include "engine/async/TweenRunner.h"
#include "engine/base/Enum.h"
#include "engine/base/Service.h"
#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::FloatNear;

// Names the callback from which a test ends the scope of the tween.
enum class Hook { Start, Update, Complete };

class TweenTest : public Testing::EngineTest {
protected:
    // The time scale is shared state that outlives the fixture, so it is put back here, where even
    // a test that failed half way passes through.
    ~TweenTest() override { Time::SetScale(1); }

    Tween Animate(float end, Seconds duration) {
        return Tweens::To(
            scope, [this] { return value; }, [this](float v) { value = v; }, end, duration);
    }

    /// Records the callbacks of `tween` as words in `events`.
    Tween Watch(Tween tween) {
        return tween.OnStart([this] { events.emplace_back("start"); })
            .OnStepComplete([this] { events.emplace_back("step"); })
            .OnComplete([this] { events.emplace_back("complete"); })
            .OnKill([this] { events.emplace_back("kill"); });
    }

    Scope scope;
    float value = 0;
    std::vector<std::string> events;
};

TEST_F(TweenTest, EveryEaseReachesTheEndExactlyAtTheDuration) {
    for (const Ease ease : EnumValues<Ease>()) {
        value = 0.1f;
        const Tween tween = Animate(0.7f, 1).SetEase(ease);
        // After 59 of 60 frames the tween must still be running, and the next frame must end it,
        // so the sum of the frame times may not drift past the duration.
        Step(59);
        EXPECT_TRUE(tween.IsActive()) << EnumName(ease);
        Step();
        // Compared without tolerance: 0.1f plus the full difference may miss 0.7f by a rounding
        // error, and an ease may not return exactly 1, so the end value itself has to be written.
        EXPECT_EQ(value, 0.7f) << EnumName(ease);
        EXPECT_FALSE(tween.IsActive()) << EnumName(ease);
    }
}

TEST_F(TweenTest, AnimatesEachKindOfValue) {
    // The setters hold these locals by reference, so the tweens must not outlast the test body.
    // They all end at frame 60, the last one stepped here.
    Vec2 vec2{0};
    Vec3 vec3{0};
    Vec4 vec4{0};
    Color color = Color::Black();
    Quat rotation = NoRotation;
    int count = 0;
    Tweens::To(
        scope, [&] { return vec2; }, [&](Vec2 v) { vec2 = v; }, Vec2(2, 4), 1)
        .SetEase(Ease::Linear);
    Tweens::To(
        scope, [&] { return vec3; }, [&](Vec3 v) { vec3 = v; }, Vec3(2, 4, 6), 1)
        .SetEase(Ease::Linear);
    Tweens::To(
        scope, [&] { return vec4; }, [&](Vec4 v) { vec4 = v; }, Vec4(2), 1)
        .SetEase(Ease::Linear);
    Tweens::To(
        scope, [&] { return color; }, [&](Color c) { color = c; }, Color::White(), 1)
        .SetEase(Ease::Linear);
    Tweens::To(
        scope, [&] { return rotation; }, [&](Quat q) { rotation = q; }, FromEuler({0, 0, 90}), 1)
        .SetEase(Ease::Linear);
    Tweens::To(
        scope, [&] { return count; }, [&](int n) { count = n; }, 10, 1)
        .SetEase(Ease::Linear);

    Step(15);  // a quarter of the way
    EXPECT_THAT(vec2.y, FloatNear(1, 1e-5f));
    EXPECT_THAT(vec3.z, FloatNear(1.5f, 1e-5f));
    EXPECT_THAT(vec4.w, FloatNear(0.5f, 1e-5f));
    EXPECT_THAT(color.r, FloatNear(0.25f, 1e-5f));
    // Black and white are both opaque, so alpha has to stay at 1 while the other channels move.
    EXPECT_THAT(color.a, FloatNear(1, 1e-6f));
    EXPECT_THAT(ToEuler(rotation).z, FloatNear(22.5f, 1e-3f)) << "quaternions turn at an even rate";
    EXPECT_EQ(count, 3) << "ints round: 2.5 gives 3";

    Step(45);
    EXPECT_EQ(vec3, Vec3(2, 4, 6));
    EXPECT_EQ(color, Color::White());
    EXPECT_EQ(count, 10);
}

TEST_F(TweenTest, FromShowsItsStartAtOnceAndByAddsToTheValueAtTheStart) {
    value = 5;
    // Takes the current value, 5, as the end and 1 as the start. The end must be read at creation,
    // because the start overwrites it at once.
    Tweens::From(
        scope, [this] { return value; }, [this](float v) { value = v; }, 1, 1)
        .SetDelay(1);
    EXPECT_EQ(value, 1) << "before the delay and the first frame";
    StepSeconds(2);
    EXPECT_EQ(value, 5);

    Tweens::By(
        scope, [this] { return value; }, [this](float v) { value = v; }, 3, 1)
        .SetDelay(0.5f);
    value = 10;  // during the delay: the change is added to what the value is when the tween starts
    StepSeconds(1.5f);
    // 10 + 3. Had the change been added to the value at creation, the result would be 5 + 3 = 8.
    EXPECT_EQ(value, 13);
}

TEST_F(TweenTest, SnappingRoundsWhatItSets) {
    std::vector<float> seen;
    Animate(10, 1).SetEase(Ease::Linear).SetSnap().OnUpdate([&] { seen.push_back(value); });
    Step(7);
    EXPECT_EQ(value, 1) << "7/60 of the way to 10 rounds to 1";
    Step(53);
    // Each value the setter received must be whole, not just the last. `std::round` leaves a whole
    // number as it is, so equality proves it.
    for (const float v : seen) EXPECT_EQ(v, std::round(v));
    EXPECT_EQ(value, 10);
}

TEST_F(TweenTest, ADelayHoldsTheStartAndItsCallback) {
    const Tween tween = Watch(Animate(1, 1).SetDelay(0.5f));
    // 29 frames are just short of the half second of delay, which 30 would fill.
    Step(29);
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(tween.IsPlaying()) << "waiting out the delay counts as playing";
    // Frame 60 is half a second past the delay, so the tween has started but not ended. The 30
    // frames that follow finish it at 1.5 seconds.
    Step(31);
    EXPECT_THAT(events, ElementsAre("start"));
    EXPECT_GT(value, 0);
    Step(30);
    EXPECT_EQ(value, 1);
    EXPECT_THAT(events, ElementsAre("start", "step", "complete", "kill"));
}

TEST_F(TweenTest, LoopsRestartComeBackOrGoOn) {
    struct Case {
        LoopType Type;
        int Loops;
        float AtOneAndAQuarter;
        float End;
    };
    // At 1.25 seconds each tween is a quarter into its second loop: 2.5 when it restarts, 10 - 2.5
    // when it comes back, 10 + 2.5 when it builds on the loop before. An even number of Yoyo loops
    // ends back at 0, and three incremental loops end at 30.
    for (const Case& c : {Case{LoopType::Restart, 3, 2.5f, 10}, Case{LoopType::Yoyo, 3, 7.5f, 10},
                          Case{LoopType::Yoyo, 2, 7.5f, 0}, Case{LoopType::Incremental, 3, 12.5f, 30}}) {
        SCOPED_TRACE(::testing::Message() << EnumName(c.Type) << " x" << c.Loops);
        value = 0;
        events.clear();
        const Tween tween = Watch(Animate(10, 1).SetEase(Ease::Linear).SetLoops(c.Loops, c.Type));
        StepSeconds(1.25f);
        EXPECT_THAT(value, FloatNear(c.AtOneAndAQuarter, 1e-4f));
        // Without the flag the time is counted within the current loop; with it, the loops already
        // finished are added.
        EXPECT_THAT(tween.Elapsed(), FloatNear(0.25f, 1e-4f));
        EXPECT_THAT(tween.Elapsed(true), FloatNear(1.25f, 1e-4f));
        EXPECT_EQ(tween.Duration(true), c.Loops);
        StepSeconds(c.Loops - 1.25f);
        EXPECT_EQ(value, c.End);
        EXPECT_FALSE(tween.IsActive());
        // A step is reported for every loop, the last included, and ahead of "complete".
        std::vector<std::string> expected{"start"};
        expected.insert(expected.end(), c.Loops, "step");
        expected.insert(expected.end(), {"complete", "kill"});
        EXPECT_EQ(events, expected);
    }
}

TEST_F(TweenTest, EndlessLoopsGoOnUntilCompletedWithTheCurrentLoop) {
    const Tween tween = Watch(Animate(10, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo));
    // 100 loops are done and the next, an even one counted from zero, runs forwards, so half of it
    // gives 5.
    StepSeconds(100.5f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_THAT(value, FloatNear(5, 1e-3f));
    EXPECT_EQ(tween.Duration(true), std::numeric_limits<float>::infinity());
    StepSeconds(1);  // now in a loop that comes back
    tween.Complete();
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(tween.IsActive());
    // 101 loops had ended by 101.5 seconds, and completing adds the one in progress. That loop was
    // on its way back, which is why the value ends at 0 and not at 10.
    EXPECT_EQ(std::ranges::count(events, "step"), 102);
    EXPECT_EQ(events.back(), "kill");
}

TEST_F(TweenTest, KillingRunsOnlyOnKillAndCompletingRunsBoth) {
    struct Case {
        const char* Name;
        // A plain function pointer is enough because the lambdas below capture nothing; the tween
        // and its target are handed in.
        void (*Stop)(const Tween& tween, const int& target);
        float Value;
        std::vector<std::string> Events;
    };
    const std::vector<Case> cases{
        {"kill", [](const Tween& t, const int&) { t.Kill(); }, 5, {"start", "kill"}},
        {"complete", [](const Tween& t, const int&) { t.Complete(); }, 10, {"start", "step", "complete", "kill"}},
        {"kill completing",
         [](const Tween& t, const int&) { t.Kill(true); },
         10,
         {"start", "step", "complete", "kill"}},
        {"kill by target",
         [](const Tween&, const int& target) { EXPECT_EQ(Tweens::Kill(target), 1); },
         5,
         {"start", "kill"}},
        {"complete by target",
         [](const Tween&, const int& target) { EXPECT_EQ(Tweens::Complete(target), 1); },
         10,
         {"start", "step", "complete", "kill"}},
        {"kill by id", [](const Tween&, const int&) { EXPECT_EQ(Tweens::KillById(7), 1); }, 5, {"start", "kill"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Declared inside the loop, as are the tweens that use it. Each round ends its tween, so
        // the counts of 1 for the target and the reused id 7 hold in every case.
        const int target = 0;
        value = 0;
        events.clear();
        const Tween tween = Watch(Animate(10, 1).SetEase(Ease::Linear).SetTarget(target).SetId(7));
        // Half way through a linear second the value is 5, which is what a kill leaves behind and
        // completing carries on to 10.
        Step(30);
        c.Stop(tween, target);
        EXPECT_FALSE(tween.IsActive());
        // Long enough for a tween that was still running to reach its end, so a stop that failed
        // to hold would change the value or add events.
        Step(60);
        EXPECT_THAT(value, FloatNear(c.Value, 1e-4f));
        EXPECT_EQ(events, c.Events);
    }
}

TEST_F(TweenTest, CompletingBeforeTheStartStillStartsIt) {
    value = 3;
    // No frame has been stepped and the delay of 5 seconds has not begun to run out, yet the
    // callbacks come in the same order as in a full run.
    Watch(Animate(10, 1).SetDelay(5)).Complete();
    EXPECT_EQ(value, 10);
    EXPECT_THAT(events, ElementsAre("start", "step", "complete", "kill"));
}

TEST_F(TweenTest, PauseRewindAndRestart) {
    const Tween tween = Watch(Animate(10, 1).SetEase(Ease::Linear).SetDelay(0.5f));
    // Half a second of delay and half a second of movement give 5. The pause then adds nothing, so
    // another quarter second gives 7.5.
    StepSeconds(1);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    StepSeconds(5);
    EXPECT_THAT(value, FloatNear(5, 1e-4f));
    tween.Play();
    StepSeconds(0.25f);
    EXPECT_THAT(value, FloatNear(7.5f, 1e-4f));

    tween.Rewind();
    EXPECT_EQ(value, 0);
    StepSeconds(1);
    EXPECT_EQ(value, 0) << "rewinding pauses";

    tween.Restart();
    // 29 frames stay inside the delay of 30. Together with the 1.5 seconds that follow, they
    // exceed the 1.5 seconds that delay and movement take.
    Step(29);
    EXPECT_EQ(value, 0) << "restarting waits out the delay again";
    StepSeconds(1.5f);
    EXPECT_EQ(value, 10);
    // The words cover both runs: the first was rewound before its end, and the restart doesn't
    // report "start" again.
    EXPECT_THAT(events, ElementsAre("start", "step", "complete", "kill")) << "a tween starts once";
}

TEST_F(TweenTest, TimeScaleSlowsScaledTweensOnly) {
    float real = 0;
    Animate(1, 1).SetEase(Ease::Linear);
    const Tween unscaled = Tweens::To(
                               scope, [&] { return real; }, [&](float v) { real = v; }, 1, 1)
                               .SetEase(Ease::Linear)
                               .SetUnscaled();
    Time::SetScale(0.5f);
    // The stepped second is unscaled time. At half scale the first tween sees 0.5 seconds of it,
    // while the second sees all of it and ends.
    StepSeconds(1);
    EXPECT_THAT(value, FloatNear(0.5f, 1e-4f));
    EXPECT_EQ(real, 1);
    EXPECT_FALSE(unscaled.IsActive());
}

TEST_F(TweenTest, ATaskAwaitsTheEndHoweverItComes) {
    std::vector<std::string> lines;
    const Tween completes = Animate(1, 0.5f);
    // With a duration of 5 seconds it can't end by itself in the time stepped here, so the second
    // line can only come from the kill.
    const Tween killed = Tweens::To(
        scope, [] { return 0.0f; }, [](float) {}, 1, 5);
    scope.Run([&]() -> Task<> {
        // A handle can be awaited directly or through Completion(), and a kill wakes the waiting
        // task just as a normal end does.
        co_await completes;
        lines.push_back(fmt::format("completed at {}", value));
        co_await killed.Completion();
        lines.emplace_back("killed");
    });
    StepSeconds(0.5f);
    // One frame more, so that the check doesn't depend on the task resuming in the very frame in
    // which the tween ends.
    Step();
    EXPECT_THAT(lines, ElementsAre("completed at 1"));
    killed.Kill();
    Step();
    EXPECT_THAT(lines, ElementsAre("completed at 1", "killed"));
}

TEST_F(TweenTest, EndingTheScopeSilencesItsTweens) {
    const Tween tween = Watch(Animate(10, 1));
    Step(10);
    const float reached = value;
    // Stops the tween where it is: no "complete" and no "kill" follow, unlike after a direct Kill.
    scope.End();
    EXPECT_FALSE(tween.IsActive());
    Step(60);
    EXPECT_EQ(value, reached);
    EXPECT_THAT(events, ElementsAre("start"));
    tween.Kill();
    EXPECT_THAT(events, ElementsAre("start")) << "a silenced tween has nothing left to kill";
}

TEST_F(TweenTest, ACallbackMayEndOrDestroyTheScopeOfItsOwnTween) {
    // Each callback captures a string on the heap, which the sanitizer would catch being read after it is freed.
    const std::string word(64, 'x');
    // Six combinations: ending or destroying the scope, each from the start, update and complete
    // callback. Destroying is the harsher one, as the scope object itself is gone when the
    // callback returns.
    for (const bool destroy : {false, true}) {
        for (const Hook event : {Hook::Start, Hook::Update, Hook::Complete}) {
            SCOPED_TRACE(::testing::Message() << (destroy ? "destroy in " : "end in ") << static_cast<int>(event));
            auto owner = std::make_unique<Scope>();
            int calls = 0;
            // `word` is captured by value so that the closure has a string of its own to read
            // after the scope has gone; the rest is by reference to locals that outlive the tween.
            const auto stop = [&, word] {
                ++calls;
                if (destroy) {
                    owner.reset();
                } else {
                    owner->End();
                }
                EXPECT_EQ(word.size(), 64u);
            };
            Tween tween = Tweens::To(
                              *owner, [this] { return value; }, [this](float v) { value = v; }, 1, 0.1f)
                              .OnKill([&] { ADD_FAILURE() << "a tween of an ended scope runs no callback"; });
            if (event == Hook::Start) tween.OnStart(stop);
            if (event == Hook::Update) tween.OnUpdate(stop);
            if (event == Hook::Complete) tween.OnComplete(stop);
            // The tween lasts 0.1 seconds, 6 frames, so 10 frames reach the complete callback as
            // well. They also give an update callback the chance to run a second time, which the
            // count of 1 rules out.
            Step(10);
            EXPECT_EQ(calls, 1);
            EXPECT_FALSE(tween.IsActive());
        }
    }
}

TEST_F(TweenTest, ACallbackMayKillRestartOrReplaceItsOwnTween) {
    int updates = 0;
    const Tween killed = Animate(1, 1);
    killed.OnUpdate([&] {
        ++updates;
        // The kill must take effect at once: of the 5 frames stepped, only the first may call
        // this.
        killed.Kill();
    });
    Step(5);
    EXPECT_EQ(updates, 1);

    int completions = 0;
    const Tween again = Animate(1, 0.1f);
    again.OnComplete([&] {
        // Restarting from OnComplete has to keep the tween alive, although it was about to be
        // retired. Three runs of 0.1 seconds fit well into the second stepped, and the third is
        // left to end.
        if (++completions < 3) again.Restart();
    });
    StepSeconds(1);
    EXPECT_EQ(completions, 3);
    EXPECT_FALSE(again.IsActive());

    std::vector<int> calls;
    const Tween replaced = Animate(1, 1);
    replaced.OnUpdate([&, replaced, big = std::string(64, 'x')] {
        // Replaces the very callback that is running. The new lambda refers to the `calls` of the
        // test and not to the old closure, so it stays valid when that closure is freed.
        replaced.OnUpdate([&] { calls.push_back(2); });
        calls.push_back(static_cast<int>(big.size()));  // the running callback outlives its replacement
    });
    Step(3);
    // The first frame runs the old callback to its end and records 64; the replacement takes over
    // from the next frame.
    EXPECT_THAT(calls, ElementsAre(64, 2, 2));
}

TEST_F(TweenTest, KillByTargetFindsTheTargetByAnyOfItsBases) {
    SceneObject& mover = SceneObject::Create("mover");
    SceneObject& other = SceneObject::Create("other");
    Transform& transform = mover.GetTransform();
    // Tweens are tagged with a Transform& and looked up through an Object&, so both must lead to
    // the same target even though the static types differ.
    const Object& asObject = transform;
    Watch(Animate(1, 1).SetTarget(transform));
    Watch(Animate(1, 1).SetTarget(transform));
    const Tween untouched = Animate(1, 1).SetTarget(other.GetTransform());
    Step();
    EXPECT_TRUE(Tweens::IsTweening(asObject));
    // The count covers both tweens of the first transform and none of the other's.
    EXPECT_EQ(Tweens::Kill(asObject), 2);
    EXPECT_FALSE(Tweens::IsTweening(transform));
    EXPECT_TRUE(Tweens::IsTweening(other.GetTransform()));
    EXPECT_TRUE(untouched.IsActive());
    EXPECT_EQ(std::ranges::count(events, "kill"), 2);
    EXPECT_EQ(std::ranges::count(events, "complete"), 0);

    untouched.Pause();
    EXPECT_FALSE(Tweens::IsTweening(other.GetTransform())) << "a paused tween is not tweening";
}

TEST_F(TweenTest, ADestroyedTargetEndsItsTweensSilently) {
    SceneObject& mover = SceneObject::Create("mover");
    Transform& transform = mover.GetTransform();
    int updates = 0;
    const Tween tween = Watch(Tweens::To(
                                  scope, [&transform] { return transform.LocalPosition(); },
                                  [&transform](Vec3 p) { transform.SetLocalPosition(p); }, Vec3(10), 1)
                                  .SetTarget(transform)
                                  .OnUpdate([&] { ++updates; }));
    Step(10);
    mover.DestroyNow();
    EXPECT_FALSE(tween.IsActive());
    Step(60);
    EXPECT_EQ(updates, 10);
    EXPECT_THAT(events, ElementsAre("start"));
    // The runner must let go of the tween altogether, not merely skip it on each frame.
    EXPECT_EQ(Service<TweenRunner>().Count(), 0);
}

TEST_F(TweenTest, ATweenWithoutLengthEndsInItsFirstFrame) {
    // Without a duration the three loops have no length to repeat, so a single "step" is expected.
    // Nothing is set until the first frame, as the check before the step shows.
    const Tween tween = Watch(Animate(4, 0).SetLoops(3));
    EXPECT_EQ(value, 0);
    Step();
    EXPECT_EQ(value, 4);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_THAT(events, ElementsAre("start", "step", "complete", "kill"));
}

TEST_F(TweenTest, ASetterThatThrowsEndsItsTweenWithAnErrorLine) {
    int calls = 0;
    const Tween tween = Tweens::To(
        scope, [] { return 0.0f; },
        [&](float) {
            ++calls;
            // The exception must not leave the frame step: it ends this tween after one call and
            // is logged once, while the tween next to it keeps running.
            throw Error("no such label");
        },
        1, 1);
    const Tween other = Animate(1, 1);
    Step(5);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(other.IsActive());
    EXPECT_EQ(Logs.Take("no such label"), 1);
}

TEST_F(TweenTest, HandlesOfFinishedTweensDoNothing) {
    const Tween empty;
    EXPECT_FALSE(empty.IsActive());
    empty.Kill();
    // Setters on an empty handle have to return a handle too, or the chain could not go on.
    empty.SetEase(Ease::InBack).Complete();

    const Tween done = Animate(1, 0.1f);
    StepSeconds(0.5f);
    // Its record now serves another tween, which the old handle must not reach.
    const Tween next = Animate(2, 1);
    done.Kill();
    done.Pause();
    // The calls on the finished handle must not have killed or paused the new tween.
    EXPECT_TRUE(next.IsPlaying());
    // A handle whose tween is over reports 0, not the 0.1 it was created with.
    EXPECT_EQ(done.Duration(), 0);
}

}  // namespace
