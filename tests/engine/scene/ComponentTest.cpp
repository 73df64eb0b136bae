/*
 * Puts components through waking, enabling, hiding, destruction and their own asynchronous work,
 * and compares the callbacks that arrive with exact lists. Probes write into one shared journal; a
 * test acts, runs frames with Step(), then empties the journal with Taken(). Because taking clears
 * it, an expectation covers just what happened since the take before, and a bare Taken() drops the
 * lines that the setup caused. Tests that need to act in the middle of a callback hang a function
 * on a probe's After, which runs once that callback is in the journal.
 */
#include "Probe.h"
#include "engine/async/Wait.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace Testing {
namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Task;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ComponentTest : public SceneTest {};

/// A component with methods that content names.
class Recycler : public Engine::Component {
public:
    // Invoke() finds methods by the names given here. Take is listed although it has a parameter,
    // so that the test sees it refused for its argument and not for an unknown name.
    static void Reflect(Engine::TypeBuilder<Recycler>& type) {
        type.Base<Engine::Component>()
            .Method("RecycleSelf", &Recycler::RecycleSelf)
            .Method("Fail", &Recycler::Fail)
            .Method("Take", &Recycler::Take);
    }

    void RecycleSelf() { ++Recycled; }
    void Fail() { throw Engine::Error("recycling failed"); }
    void Take(int count) { Recycled += count; }

    int Recycled = 0;
};

TEST_F(ComponentTest, CallbacksComeInTheirOrder) {
    Ref<SceneObject> object;
    // Looked up anew on each call, because the object does not exist until the first case has run.
    const auto probe = [&] { return object->TryGet<Probe>(); };
    const struct {
        const char* What;
        std::function<void()> Act;
        std::vector<std::string> Expected;
    } cases[] = {
        {"added", [&] { object = Probed("A"); }, {"A.Awake", "A.OnEnable"}},
        {"first frame", [&] { Step(); }, {"A.Start", "A.Update", "A.LateUpdate"}},
        {"next frame", [&] { Step(); }, {"A.Update", "A.LateUpdate"}},
        {"disabled", [&] { probe()->SetEnabled(false); }, {"A.OnDisable"}},
        {"frame while disabled", [&] { Step(); }, {}},
        {"enabled", [&] { probe()->SetEnabled(true); }, {"A.OnEnable"}},
        {"hidden", [&] { object->SetActive(false); }, {"A.OnDisable"}},
        {"disabled while hidden", [&] { probe()->SetEnabled(false); }, {}},
        {"shown while disabled", [&] { object->SetActive(true); }, {}},
        {"enabled and shown", [&] { probe()->SetEnabled(true); }, {"A.OnEnable"}},
        {"destroyed",
         [&] {
             // Destroy() leaves the object alive for the rest of the frame, so the step still
             // brings Update and LateUpdate before OnDisable and OnDestroy.
             object->Destroy();
             Step();
         },
         {"A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}},
        {"gone", [&] { Step(); }, {}},
    };
    // The cases are one story about one object: each starts from the state that the one before
    // left, so they cannot be reordered or run alone. For example, "enabled and shown" brings
    // OnEnable only because the two cases before it left the object shown and the probe disabled.
    for (const auto& step : cases) {
        step.Act();
        EXPECT_EQ(Taken(), step.Expected) << step.What;
    }
    EXPECT_FALSE(object);
}

TEST_F(ComponentTest, ADisabledComponentWakesButStartsOnceEnabled) {
    auto tree = Detached("A");
    Probe& probe = *tree->TryGet<Probe>();
    // Disabled before it enters a scene, so that Awake can be seen without the OnEnable that would
    // otherwise follow it.
    probe.SetEnabled(false);
    EXPECT_THAT(Taken(), IsEmpty()) << "an object in no scene gets no callbacks";

    // A null parent puts the tree at the root of the scene. Ownership moves with the pointer but
    // the object stays where it is, so `probe` is still good afterwards.
    SceneObject::Adopt(std::move(tree), nullptr);
    Step();
    EXPECT_THAT(Taken(), ElementsAre("A.Awake"));
    EXPECT_FALSE(probe.IsActiveAndEnabled());

    probe.SetEnabled(true);
    Step();
    // Off and on again between two frames: OnDisable and OnEnable come a second time, Start does
    // not.
    probe.SetEnabled(false);
    probe.SetEnabled(true);
    Step();
    EXPECT_THAT(Taken(), ElementsAre("A.OnEnable", "A.Start", "A.Update", "A.LateUpdate", "A.OnDisable", "A.OnEnable",
                                     "A.Update", "A.LateUpdate"));
}

TEST_F(ComponentTest, AComponentThatNeverWokeHearsNothingOfItsEnd) {
    SceneObject& hidden = SceneObject::Create("Hidden");
    // Hidden before the child is made, so the child's probe never becomes active and never wakes.
    // Hiding the parent afterwards would leave Awake and OnEnable in the journal.
    hidden.SetActive(false);
    Probed("A", &hidden);
    Step();
    // Destroying the parent takes the child along. A component that had no Awake gets neither
    // OnDisable nor OnDestroy.
    hidden.DestroyNow();
    EXPECT_THAT(Taken(), IsEmpty());
}

TEST_F(ComponentTest, ATreeWakesParentsFirstAndAllBeforeAnyIsEnabled) {
    auto parent = Detached("P");
    SceneObject& child = SceneObject::Adopt(Detached("C"), parent.get());
    SceneObject::Adopt(Detached("G"), &child);
    // Hides C in the middle of the waking, right after P.Awake. C and G still get their Awake,
    // since that pass covers the whole tree, but the enabling pass that follows finds them hidden
    // and reaches P alone.
    parent->TryGet<Probe>()->After = [&child](Probe&, const std::string& callback) {
        if (callback == "Awake") child.SetActive(false);
    };

    SceneObject::Adopt(std::move(parent), nullptr);
    EXPECT_THAT(Taken(), ElementsAre("P.Awake", "C.Awake", "G.Awake", "P.OnEnable"));
    // No Step() is needed: the OnEnable calls arrive within SetActive(), parent before child.
    child.SetActive(true);
    EXPECT_THAT(Taken(), ElementsAre("C.OnEnable", "G.OnEnable"));
}

TEST_F(ComponentTest, ActivityFollowsTheHierarchy) {
    SceneObject& parent = Probed("P");
    SceneObject& child = Probed("C", &parent);
    SceneObject& grandchild = Probed("G", &child);
    // Has no probe, so hiding and showing it adds no lines of its own to the journal.
    SceneObject& elsewhere = SceneObject::Create("Elsewhere");
    elsewhere.SetActive(false);
    Taken();

    const struct {
        const char* What;
        std::function<void()> Act;
        std::vector<std::string> Expected;
        // ChildSelf is the child's own switch, while the other two also depend on the ancestors.
        // They part in "child shown under a hidden parent", where the child's switch is on but it
        // stays inactive in the hierarchy.
        bool ChildSelf, ChildInHierarchy, GrandchildInHierarchy;
    } cases[] = {
        {"child hidden", [&] { child.SetActive(false); }, {"C.OnDisable", "G.OnDisable"}, false, false, false},
        {"parent hidden", [&] { parent.SetActive(false); }, {"P.OnDisable"}, false, false, false},
        {"child shown under a hidden parent", [&] { child.SetActive(true); }, {}, true, false, false},
        {"parent shown", [&] { parent.SetActive(true); }, {"P.OnEnable", "C.OnEnable", "G.OnEnable"}, true, true, true},
        {"grandchild moved under a hidden object",
         [&] { grandchild.SetParent(&elsewhere); },
         {"G.OnDisable"},
         true,
         true,
         false},
        {"that object shown", [&] { elsewhere.SetActive(true); }, {"G.OnEnable"}, true, true, true},
    };
    // Callbacks come only where the effective state changes. When the parent is hidden as the
    // second case, C and G are already inactive, so P.OnDisable stands alone; when it is shown
    // again, all three are enabled, from the top down.
    for (const auto& step : cases) {
        step.Act();
        EXPECT_EQ(Taken(), step.Expected) << step.What;
        EXPECT_EQ(child.IsActiveSelf(), step.ChildSelf) << step.What;
        EXPECT_EQ(child.IsActiveInHierarchy(), step.ChildInHierarchy) << step.What;
        EXPECT_EQ(grandchild.IsActiveInHierarchy(), step.GrandchildInHierarchy) << step.What;
    }
}

TEST_F(ComponentTest, UpdatesGoInTheOrderOfEnabling) {
    Probe& a = *Probed("A").TryGet<Probe>();
    Probed("B");
    Probed("C");
    Step();
    // Enabling again puts A at the back of the queue, so A, B, C becomes B, C, A, for LateUpdate
    // as well as for Update.
    a.SetEnabled(false);
    a.SetEnabled(true);
    Taken();
    Step();
    EXPECT_THAT(Taken(),
                ElementsAre("B.Update", "C.Update", "A.Update", "B.LateUpdate", "C.LateUpdate", "A.LateUpdate"));
}

TEST_F(ComponentTest, ACallbackThatThrowsIsLoggedAndTheFrameGoesOn) {
    auto tree = Detached("A");
    Probe& faulty = *tree->TryGet<Probe>();
    // Set before the tree enters the scene, as Awake comes during Adopt() and would be missed
    // later.
    faulty.After = [](Probe&, const std::string& callback) {
        if (callback == "Update" || callback == "Awake") throw Engine::Error("boom in {}", callback);
    };
    SceneObject::Adopt(std::move(tree), nullptr);
    EXPECT_TRUE(faulty.IsActiveAndEnabled()) << "enabled though its Awake threw";
    Probe& healthy = *Probed("B").TryGet<Probe>();
    Step(3);
    // The probe raises Updates before it calls After, so the count reaches 3 although each of
    // those updates ended in an exception.
    EXPECT_EQ(faulty.Updates, 3);
    EXPECT_EQ(healthy.Updates, 3);
    EXPECT_EQ(Logs.Take("boom in Awake"), 1);
    EXPECT_EQ(Logs.Take("boom in Update"), 3);
}

TEST_F(ComponentTest, DestructionDuringAFrame) {
    SceneObject& a = Probed("A");
    Ref<SceneObject> b = Probed("B");
    Ref<SceneObject> c = Probed("C");
    Step();
    Taken();
    // Runs inside A.Update, when B and C have not had their update in this frame yet.
    a.TryGet<Probe>()->After = [&](Probe& self, const std::string& callback) {
        if (callback != "Update") return;
        self.After = nullptr;
        b->Destroy();
        c->DestroyNow();
        EXPECT_TRUE(b) << "destroyed at the end of the frame";
        EXPECT_FALSE(c);
    };
    Step();
    // C goes at once: its OnDisable and OnDestroy fall between the updates of A and B, and it gets
    // no update. B is only marked, so it has its whole frame and ends after the last LateUpdate.
    EXPECT_THAT(Taken(), ElementsAre("A.Update", "C.OnDisable", "C.OnDestroy", "B.Update", "A.LateUpdate",
                                     "B.LateUpdate", "B.OnDisable", "B.OnDestroy"));
    EXPECT_FALSE(b);
    EXPECT_EQ(Engine::Service<Engine::World>().Roots().size(), 1u);
}

TEST_F(ComponentTest, AnObjectCanDestroyItselfFromItsOwnCallback) {
    SceneObject& object = Probed("A");
    Ref<SceneObject> child = Probed("Child", &object);
    Step();
    Taken();
    object.TryGet<Probe>()->After = [&](Probe& self, const std::string& callback) {
        if (callback != "Update") return;
        self.After = nullptr;
        self.GetObject().DestroyNow();
        // The memory lasts to the end of the frame, so the callback can still look at what it was part of.
        EXPECT_FALSE(self.IsAlive());
        EXPECT_FALSE(self.GetObject().IsAlive());
        EXPECT_EQ(self.GetObject().Name(), "A");
        EXPECT_FALSE(child);
    };
    // The second frame shows that nothing more arrives once the memory has been given up.
    Step(2);
    // The whole tree is disabled before any of it hears OnDestroy, parent first in both passes. A
    // gets no LateUpdate, since it was gone before that phase.
    EXPECT_THAT(Taken(), ElementsAre("A.Update", "A.OnDisable", "Child.OnDisable", "A.OnDestroy", "Child.OnDestroy"));
}

TEST_F(ComponentTest, AComponentIsDestroyedAloneAtTheEndOfTheFrame) {
    SceneObject& object = Probed("A");
    Probe& probe = *object.TryGet<Probe>();
    // An object cannot lose its transform, and the refusal comes at the call, not at the end of
    // the frame.
    EXPECT_THROW(object.DestroyComponent(object.GetTransform()), Engine::Error);
    // Only marks the probe, which still gets Start, Update and LateUpdate in the coming frame
    // before it ends.
    object.DestroyComponent(probe);
    Step();
    EXPECT_THAT(Taken(), ElementsAre("A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate", "A.OnDisable",
                                     "A.OnDestroy"));
    EXPECT_TRUE(object.IsAlive());
    // The transform is the one that is left.
    EXPECT_EQ(object.Components().size(), 1u);
    EXPECT_EQ(object.TryGet<Probe>(), nullptr);
}

TEST_F(ComponentTest, ARefToADestroyedObjectTestsFalseAndThrowsWhenFollowed) {
    SceneObject& object = Probed("A");
    const Ref<SceneObject> ref = object;
    const Ref<Probe> probe = object.GetComponent<Probe>();
    object.Destroy();
    // Destroy() alone does not empty a Ref; the end of the frame does.
    EXPECT_TRUE(ref);
    Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(probe);
    // Get() gives null for a dead target, whereas the arrow throws. Code that is not sure of its
    // target has to test the Ref or use Get().
    EXPECT_EQ(probe.Get(), nullptr);
    EXPECT_THROW(ref->Name(), std::exception);
    EXPECT_THROW((void)probe->Updates, std::exception);
}

TEST_F(ComponentTest, ATaskThatWaitsOnADestroyedObjectIsSafe) {
    const Ref<SceneObject> target = Probed("A");
    bool sawItGo = false;
    bool reached = false;
    Engine::Scope& work = Engine::Runtime::Current().Work();
    // Both tasks hold their own copy of the Ref. This one only tests it, which is allowed on a
    // dead target.
    work.Run([target, &sawItGo]() -> Task<> {
        co_await Engine::Until([target] { return !target; });
        sawItGo = true;
    });
    work.Run([target, &reached]() -> Task<> {
        // The object never moves past 1, so this goes on waiting until the object is destroyed.
        // The next check then follows the dead Ref, and the exception ends this task alone and
        // goes to the log.
        co_await Engine::Until([target] { return target->GetTransform().Position().x > 1; });
        reached = true;
    });
    // Lets both tasks get as far as their wait while the object is still alive.
    Step();
    target->DestroyNow();
    Step();
    EXPECT_TRUE(sawItGo);
    EXPECT_FALSE(reached);
    EXPECT_EQ(Logs.Take("has been destroyed"), 1) << "following the dead handle failed the second task";
}

TEST_F(ComponentTest, AComponentsWorkEndsWithItAndNotWhenHidden) {
    SceneObject& object = Probed("A");
    Probe& probe = *object.TryGet<Probe>();
    int ticks = 0;
    // Run() ties the task to the life of the component and not to its being enabled, so the
    // endless loop needs no exit of its own.
    const Engine::TaskHandle handle = probe.Run([&ticks]() -> Task<> {
        for (;;) {
            co_await Engine::NextFrame();
            ++ticks;
        }
    });
    bool endedFirst = false;
    probe.After = [&](Probe&, const std::string& callback) {
        // Asked from within OnDestroy, to show that the component's work has stopped before that
        // callback and not after it.
        if (callback == "OnDestroy") endedFirst = !handle.IsRunning();
    };
    Step(2);
    object.SetActive(false);
    Step();
    // Two frames while shown and one while hidden.
    EXPECT_EQ(ticks, 3);
    object.Destroy();
    // Of these three frames only the first adds a tick, 3 to 4: the object lives to the end of
    // that frame, and the wait phase comes earlier.
    Step(3);
    EXPECT_EQ(ticks, 4) << "the frame of the destruction still has its wait phase";
    EXPECT_TRUE(endedFirst) << "the scope has ended by OnDestroy";
}

TEST_F(ComponentTest, WorkWhileEnabledEndsWhenTheComponentIsHidden) {
    SceneObject& object = Probed("A");
    Probe& probe = *object.TryGet<Probe>();
    int ticks = 0, ownTicks = 0;
    // Makes an endless task that adds one to the given counter in each frame. Both scopes run the
    // same body, so a difference between the counters comes from the scope alone.
    const auto counting = [](int& count) {
        return [&count]() -> Task<> {
            for (;;) {
                co_await Engine::NextFrame();
                ++count;
            }
        };
    };
    bool startedInOnDisableRan = false;
    probe.After = [&](Probe& self, const std::string& callback) {
        // Starts work in the scope at the very moment it is closing. It has to end with the scope
        // and must not wait for the next time the component is enabled.
        if (callback == "OnDisable") self.WhileEnabled().After(0.1f, [&] { startedInOnDisableRan = true; });
    };
    probe.Run(counting(ownTicks));
    probe.WhileEnabled().Run(counting(ticks));
    Step(2);
    probe.SetEnabled(false);
    Step(2);
    // The two frames after the disabling add to ownTicks alone: 2 stays 2, while the other goes
    // from 2 to 4.
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(ownTicks, 4) << "the component's own work goes on while it is hidden";

    probe.SetEnabled(true);
    // The earlier task does not come back with OnEnable, so it is started again. Had it survived,
    // two frames would have added 4 and not 2.
    probe.WhileEnabled().Run(counting(ticks));
    Step(2);
    EXPECT_EQ(ticks, 4) << "the scope serves again once the component is enabled";
    object.SetActive(false);
    Step(2);
    EXPECT_EQ(ticks, 4) << "hiding the object disables the component";
    EXPECT_FALSE(startedInOnDisableRan) << "what OnDisable starts in it ends with it";

    object.SetActive(true);
    bool ranAfterDestruction = false;
    // Replaces the OnDisable hook. Even work without a delay must not run when it is started from
    // OnDestroy.
    probe.After = [&](Probe& self, const std::string& callback) {
        if (callback == "OnDestroy") self.WhileEnabled().After(0, [&] { ranAfterDestruction = true; });
    };
    object.DestroyNow();
    Step();
    EXPECT_FALSE(ranAfterDestruction);
}

TEST_F(ComponentTest, AMethodIsCalledByNameAfterADelayUnlessTheComponentIsGone) {
    Engine::Types::Add<Recycler>();
    Recycler& recycler = SceneObject::Create("Effect").AddComponent<Recycler>();
    // The delay is game time: after 0.4 seconds nothing has been called, after 0.6 the call has
    // come.
    recycler.Invoke("RecycleSelf", 0.5f);
    StepSeconds(0.4f);
    EXPECT_EQ(recycler.Recycled, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(recycler.Recycled, 1);

    recycler.Invoke("RecycleSelf", 0.5f).Cancel();
    // The failure is in the log before another frame runs, so a delay of 0 calls at once. The
    // exception is logged and does not reach the caller of Invoke().
    recycler.Invoke("Fail", 0);
    EXPECT_EQ(Logs.Take("recycling failed"), 1);
    StepSeconds(1);
    EXPECT_EQ(recycler.Recycled, 1) << "cancelled through its handle";

    // A wrong name or signature throws here, at the call, and not a second later when the delay is
    // over.
    EXPECT_THROW(recycler.Invoke("NoSuchMethod", 1), Engine::Error);
    EXPECT_THROW(recycler.Invoke("Take", 1), Engine::Error) << "it has an argument";

    recycler.Invoke("RecycleSelf", 0.5f);
    recycler.GetObject().SetActive(false);
    StepSeconds(0.6f);
    EXPECT_EQ(recycler.Recycled, 2) << "a hidden component is still called";
    // The object is destroyed with a call still due in 0.5 seconds, and the second that passes
    // carries the clock beyond it.
    recycler.Invoke("RecycleSelf", 0.5f);
    recycler.GetObject().Destroy();
    StepSeconds(1);
    // Nothing was called on the destroyed component, which the sanitizers would see.
}

TEST_F(ComponentTest, ATaskMayDestroyItsOwnComponent) {
    Probe& probe = *Probed("A").TryGet<Probe>();
    bool reached = false;
    bool resumed = false;
    probe.Run([&probe, &reached, &resumed]() -> Task<> {
        co_await Engine::NextFrame();
        // Ends the scope that the running task belongs to. The task is not cut off here: it goes
        // on to its next co_await and is never resumed from there.
        probe.GetObject().DestroyNow();
        reached = true;
        co_await Engine::NextFrame();
        resumed = true;
    });
    // One frame reaches the destruction; the others would give the task its chance to resume.
    Step(3);
    EXPECT_TRUE(reached);
    EXPECT_FALSE(resumed);
}

}  // namespace
}  // namespace Testing
