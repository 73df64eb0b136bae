/*
 * Checks the runtime as a whole: the order of phases in a frame, pausing and focus, start hooks,
 * and quitting followed by a new launch. Hooks, signals, tasks and probes all write to the one
 * journal, so a single list shows how the engine's own work and the work hung onto it interleave.
 * Runtime::Current() is valid only between a launch and Quit(), after which it throws until
 * Relaunch().
 */
#include "Probe.h"
#include "engine/async/Wait.h"
#include "engine/base/Enum.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/World.h"

namespace Testing {
namespace {

using Engine::Phase;
using Engine::Runtime;
using Engine::SceneObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class RuntimeTest : public SceneTest {
protected:
    // Adds one hook to each phase that writes the phase's name. In the journal that name marks the
    // point at which the engine's own work for the phase is done.
    static void NoteEveryPhase() {
        for (const Phase phase : Engine::EnumValues<Phase>()) {
            Runtime::Current().AddHook(phase, [phase] { Journal().emplace_back(Engine::EnumName(phase)); });
        }
    }
};

TEST_F(RuntimeTest, AFrameRunsItsPhasesInOrderWithTheRuntimesOwnWorkFirst) {
    Probe& probe = *Probed("A").TryGet<Probe>();
    // Destroyed during Update, the object shows by its last callbacks where destruction falls:
    // after the Draw hook and before the End hook.
    probe.After = [](Probe& self, const std::string& callback) {
        if (callback == "Update") self.GetObject().Destroy();
    };
    // Started outside a frame, the task resumes in the wait phase of the next one, so "task" comes
    // just before "Waits".
    Runtime::Current().Work().Run([]() -> Engine::Task<> {
        co_await Engine::NextFrame();
        Journal().emplace_back("task");
    });
    NoteEveryPhase();
    Taken();
    Step();
    EXPECT_THAT(Taken(), ElementsAre("Input", "UIEvents", "A.Start", "Start", "Contacts", "A.Update", "Update", "task",
                                     "Waits", "Tweens", "Animation", "A.LateUpdate", "LateUpdate", "Layout", "Draw",
                                     "A.OnDisable", "A.OnDestroy", "End"));
}

TEST_F(RuntimeTest, WhilePausedOnlyRealTimePassesAndInputIsRead) {
    Runtime& runtime = Runtime::Current();
    Probed("A");
    Step();
    runtime.AddHook(Phase::Input, [] { Journal().emplace_back("input"); });
    runtime.AddHook(Phase::Update, [] { Journal().emplace_back("update"); });
    runtime.PauseChanged.Connect([](bool paused) { Journal().emplace_back(paused ? "paused" : "resumed"); });
    runtime.FocusChanged.Connect([](bool focused) { Journal().emplace_back(focused ? "focused" : "blurred"); });
    Taken();

    const double now = Engine::Time::Now();
    const double real = Engine::Time::Real();
    const auto frame = Engine::Time::Frame();
    runtime.SetPaused(true);
    // The repeated call changes nothing, so the journal holds one "A.Pause" and one "paused".
    runtime.SetPaused(true);
    // Ten frames of 0.1 seconds add 1 second of real time, while game time and the frame number
    // stand still and Update does not run.
    Step(10, 0.1f);
    EXPECT_THAT(Taken(), ElementsAre("A.Pause", "paused", "input", "input", "input", "input", "input", "input", "input",
                                     "input", "input", "input"));
    EXPECT_EQ(Engine::Time::Now(), now);
    EXPECT_EQ(Engine::Time::Frame(), frame);
    EXPECT_NEAR(Engine::Time::Real() - real, 1.0, 1e-4);

    runtime.SetPaused(false);
    // Losing the focus does not stop the game: the step that follows is a whole frame. For pause
    // and focus alike, components hear of the change before the signal is sent.
    runtime.SetFocused(false);
    Step();
    runtime.SetFocused(true);
    EXPECT_THAT(Taken(), ElementsAre("A.Resume", "resumed", "A.Blur", "blurred", "input", "A.Update", "update",
                                     "A.LateUpdate", "A.Focus", "focused"));
    EXPECT_FALSE(runtime.IsPaused());
    EXPECT_TRUE(runtime.IsFocused());
}

TEST_F(RuntimeTest, StartHooksRunOnceInTurn) {
    Runtime& runtime = Runtime::Current();
    // A hook added by a running hook takes its turn behind those already waiting, so "added"
    // follows "second".
    runtime.AddStartHook([&runtime] {
        Journal().emplace_back("first");
        runtime.AddStartHook([] { Journal().emplace_back("added"); });
    });
    // The exception goes to the log and does not keep the next hook from running.
    runtime.AddStartHook([] { throw Engine::Error("a failed start"); });
    runtime.AddStartHook([] { Journal().emplace_back("second"); });
    runtime.RunStartHooks();
    // Hooks that have run are used up, so the second call does not repeat them.
    runtime.RunStartHooks();
    EXPECT_THAT(Taken(), ElementsAre("first", "second", "added"));
    EXPECT_EQ(Logs.Take("a failed start"), 1);
}

/// A service that counts its instances.
struct Counted {
    Counted() { ++alive; }
    ~Counted() { --alive; }
    // Static, so that it can still be read after the service itself is gone.
    static inline int alive = 0;
};

TEST_F(RuntimeTest, QuittingEndsEverythingAndTheEngineCanLaunchAgain) {
    Runtime& runtime = Runtime::Current();
    runtime.Quitting.Connect([] { Journal().emplace_back("quitting"); });
    SceneObject& kept = Probed("Kept");
    // Kept objects are destroyed last: "Kept" hears Quit before A, but its OnDisable and OnDestroy
    // come after A's.
    kept.KeepAcrossScenes();
    const Engine::Ref<SceneObject> ref = Probed("A");
    int ticks = 0;
    runtime.Work().Run([&ticks]() -> Engine::Task<> {
        for (;;) {
            co_await Engine::NextFrame();
            ++ticks;
        }
    });
    Engine::Service<Counted>();
    // Remembers the first number drawn from seed 1. The new launch must give the same number,
    // which shows that the generator does not carry on from where the old launch left it.
    const std::uint32_t firstDraw = [] {
        Engine::Random::Seed(1);
        return Engine::Random::Bits();
    }();
    Step(2);
    EXPECT_THROW(Runtime(Runtime::Options{.Folders = Folders}), Engine::Error) << "one at a time";
    Taken();

    Quit();
    EXPECT_THAT(Taken(), ElementsAre("quitting", "Kept.Quit", "A.Quit", "A.OnDisable", "A.OnDestroy", "Kept.OnDisable",
                                     "Kept.OnDestroy"));
    EXPECT_FALSE(ref);
    EXPECT_THROW(Runtime::Current(), Engine::Error);
    // The world went with the launch, and so did the Counted service below.
    EXPECT_EQ(Engine::FindService<Engine::World>(), nullptr);
    EXPECT_EQ(Counted::alive, 0);

    Relaunch();
    EXPECT_EQ(Engine::Random::Bits(), firstDraw) << "seeded again";
    EXPECT_EQ(Engine::Time::Frame(), 0u);
    EXPECT_THAT(Engine::Service<Engine::World>().Roots(), IsEmpty());
    Probed("B");
    Step();
    // Both ticks come from the two frames before Quit(); the frame after the relaunch adds none.
    EXPECT_EQ(ticks, 2) << "the old launch's work is gone";
    EXPECT_THAT(Taken(), ElementsAre("B.Awake", "B.OnEnable", "B.Start", "B.Update", "B.LateUpdate"));
}

}  // namespace
}  // namespace Testing
