/*
 * Checks scene objects as a tree: delayed destruction, paths, the order of siblings, searches,
 * clones, and their use in a pool. Most tests build a small tree, change it and compare names or
 * pointers; probes come in where callbacks or component searches matter. Results are mostly held
 * as Refs, which test false once their object is destroyed, so a test can ask about an object
 * after its end.
 */
#include "Probe.h"
#include "engine/base/ObjectPool.h"
#include "engine/scene/SceneObject.h"

namespace Testing {
namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Search;
using Engine::Vec3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SceneObjectTest : public SceneTest {
protected:
    // Follows each Ref, so the objects must all be alive: a dead one would throw.
    static std::vector<std::string> Names(const std::vector<Ref<SceneObject>>& objects) {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& object : objects) names.push_back(object->Name());
        return names;
    }
};

TEST_F(SceneObjectTest, ADelayedDestroyWaitsForGameTimeEvenWhileHidden) {
    const Ref<SceneObject> later = &Probed("Later");
    const Ref<SceneObject> now = &Probed("Now");
    const Ref<SceneObject> gone = &Probed("Gone");
    later->Destroy(1);
    now->Destroy(0);
    // This one is destroyed by hand while its delay is still running. The steps below go past 0.5
    // seconds and must cope with a target that is already gone.
    gone->Destroy(std::chrono::milliseconds(500));
    // Hiding does not stop the countdown: the object is still there after 0.9 seconds and a frame,
    // and gone 0.2 seconds later.
    later->SetActive(false);
    gone->DestroyNow();
    EXPECT_TRUE(now) << "no sooner than the end of the frame";
    Step();
    EXPECT_FALSE(now);
    StepSeconds(0.9f);
    EXPECT_TRUE(later);
    StepSeconds(0.2f);
    EXPECT_FALSE(later);
}

TEST_F(SceneObjectTest, PathsAreFollowedFromTheObject) {
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& a = SceneObject::Create("A", &root);
    SceneObject& leaf = SceneObject::Create("Leaf", &a);
    SceneObject& hidden = SceneObject::Create("Hidden", &a);
    hidden.SetActive(false);
    SceneObject& b = SceneObject::Create("B", &root);

    const struct {
        const char* Path;
        const SceneObject* Expected;
    } cases[] = {
        {"Leaf", &leaf},
        {".", &a},
        {"", &a},
        {"..", &root},
        {"../B", &b},
        {"./Leaf/..", &a},
        {"Hidden", &hidden},
        {"Missing", nullptr},
        {"../../..", nullptr},
        {"/B", &b},
        {"/A/Leaf", &leaf},
        {"Leaf/Missing", nullptr},
    };
    // All paths start from A. A leading slash starts at the top of the tree without naming it, so
    // "/A/Leaf" finds the object whose FullPath() is "Root/A/Leaf". Climbing past the root gives
    // null, and hidden objects are found like others.
    for (const auto& c : cases) EXPECT_EQ(a.Find(c.Path).Get(), c.Expected) << c.Path;
    EXPECT_EQ(leaf.FullPath(), "Root/A/Leaf");
}

TEST_F(SceneObjectTest, SiblingsKeepTheirOrder) {
    SceneObject& root = SceneObject::Create("Root");
    for (const char* name : {"A", "B", "C", "D"}) SceneObject::Create(name, &root);
    // Looks the child up by name each time, since the indices shift from case to case.
    const auto child = [&](const char* name) -> SceneObject& { return *root.Find(name); };

    const struct {
        std::function<void()> Act;
        std::vector<std::string> Expected;
    } cases[] = {
        {[&] { child("D").SetSiblingIndex(1); }, {"A", "D", "B", "C"}},
        {[&] { child("A").SetAsLastSibling(); }, {"D", "B", "C", "A"}},
        {[&] { child("C").SetSiblingIndex(-5); }, {"C", "D", "B", "A"}},
        {[&] { child("D").SetSiblingIndex(99); }, {"C", "B", "A", "D"}},
        {[&] { child("A").SetAsFirstSibling(); }, {"A", "C", "B", "D"}},
        {[&] { child("B").SetParent(&child("A")); }, {"A", "C", "D"}},
    };
    // Each case works on the order that the one before left. Moving D to index 1 turns A, B, C, D
    // into A, D, B, C. Indices out of range are clamped: -5 means first and 99 means last.
    for (const auto& c : cases) {
        c.Act();
        EXPECT_EQ(Names(root.ChildRefs()), c.Expected);
    }
    EXPECT_EQ(child("D").SiblingIndex(), 2);
    EXPECT_EQ(&root.Child(1), &child("C"));
    // Reading is stricter than moving: with three children left, Child() throws for 3 and -1 where
    // SetSiblingIndex() would clamp.
    EXPECT_THROW(root.Child(3), Engine::Error);
    EXPECT_THROW(root.Child(-1), Engine::Error);
    // The last case put B under A, so this would make the tree a loop.
    EXPECT_THROW(root.SetParent(&child("A/B")), Engine::Error) << "under its own descendant";
}

TEST_F(SceneObjectTest, SearchesSkipHiddenObjectsUnlessAsked) {
    SceneObject& root = Probed("Root");
    SceneObject& hidden = Probed("Hidden", &root);
    SceneObject& leaf = Probed("Leaf", &hidden);
    Probed("Shown", &root);
    // Takes Leaf out of the default search as well, although Leaf's own switch is still on.
    hidden.SetActive(false);

    const auto owners = [](const std::vector<Ref<Probe>>& probes) {
        std::vector<std::string> names;
        for (const Ref<Probe>& probe : probes) names.push_back(probe->Name());
        return names;
    };
    EXPECT_THAT(owners(root.GetComponentsInChildren<Probe>()), ElementsAre("Root", "Shown"));
    EXPECT_THAT(owners(root.GetComponentsInChildren<Probe>(Search::IncludeInactive)),
                ElementsAre("Root", "Hidden", "Leaf", "Shown"));
    // Four objects with a transform and a probe each.
    EXPECT_EQ(root.ComponentsInTree(Search::IncludeInactive).size(), 8u) << "the transforms too";
    EXPECT_FALSE(root.GetComponentInChildren<Linker>());
    // The search upwards begins at the object itself, and finds the probe although Leaf is hidden
    // by its parent. Bare has no probe, so its search goes on to Leaf.
    EXPECT_EQ(leaf.GetComponentInParent<Probe>()->Name(), "Leaf");
    EXPECT_EQ(SceneObject::Create("Bare", &leaf).GetComponentInParent<Probe>()->Name(), "Leaf");
}

TEST_F(SceneObjectTest, AClonesReferencesPointIntoTheClone) {
    SceneObject& outside = Probed("Outside");
    SceneObject& original = SceneObject::Create("Rig");
    original.GetTransform().SetLocalPosition(Vec3(1, 2, 3));
    original.SetTag("Player");
    SceneObject& hand = Probed("Hand", &original);
    hand.TryGet<Probe>()->SetEnabled(false);
    Probed("Hidden", &original).SetActive(false);
    Linker& linker = original.AddComponent<Linker>();
    // One reference into the tree being cloned and one out of it. The clone must redirect the
    // first to its own Hand and keep the second as it is.
    linker.Target = hand;
    linker.Other = outside.TryGet<Probe>();
    linker.Count = 7;
    Taken();

    std::unique_ptr<SceneObject> copy = original.CloneDetached();
    EXPECT_THAT(Taken(), IsEmpty()) << "a detached copy gets no callbacks";
    EXPECT_EQ(copy->GetScene(), nullptr);
    EXPECT_EQ(copy->GetTransform().LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(copy->Tag(), "Player");
    const Linker& twin = *copy->TryGet<Linker>();
    EXPECT_EQ(twin.Target.Get(), copy->Find("Hand").Get());
    EXPECT_EQ(twin.Other.Get(), outside.TryGet<Probe>()) << "a reference out of the tree is kept";
    EXPECT_EQ(twin.Count, 7);
    EXPECT_FALSE(copy->Find("Hand")->TryGet<Probe>()->IsEnabled());
    EXPECT_FALSE(copy->Find("Hidden")->IsActiveSelf());

    SceneObject& live = SceneObject::Adopt(std::move(copy), &outside);
    // Hand wakes but is not enabled, because the clone kept its probe disabled. Hidden stays
    // inactive and so does not wake, and a Linker writes nothing to the journal.
    EXPECT_THAT(Taken(), ElementsAre("Hand.Awake"));
    EXPECT_EQ(live.Parent(), &outside);
    EXPECT_EQ(live.GetTransform().Position(), Vec3(1, 2, 3));
    EXPECT_THAT(Names(original.ChildRefs()), ElementsAre("Hand", "Hidden"));
}

TEST_F(SceneObjectTest, APoolLendsObjectsAgainAndForgetsDestroyedOnes) {
    // Numbers the objects as they are made, so that a name tells a new object from one lent again.
    int made = 0;
    Engine::ObjectPool<Ref<SceneObject>> pool({
        .Create = [&made] { return Ref<SceneObject>(SceneObject::Create(fmt::format("Pooled{}", ++made))); },
        .OnGet = [](const Ref<SceneObject>& object) { object->SetActive(true); },
        .OnRelease = [](const Ref<SceneObject>& object) { object->SetActive(false); },
        .OnDestroy = [](const Ref<SceneObject>& object) { object->Destroy(); },
        .MaxSize = 1,
    });
    const Ref<SceneObject> first = pool.Get();
    const Ref<SceneObject> second = pool.Get();
    pool.Release(first);
    EXPECT_FALSE(first->IsActiveSelf());
    // An object that is already back in the pool cannot be released again.
    EXPECT_THROW(pool.Release(first), Engine::Error);
    EXPECT_EQ(pool.Get(), first);
    EXPECT_TRUE(first->IsActiveSelf());

    pool.Release(first);
    // The pool keeps one idle object and `first` has taken the place, so `second` goes to
    // OnDestroy. That calls Destroy(), which is why a frame has to pass before the Ref tests
    // false.
    pool.Release(second);
    Step();
    EXPECT_FALSE(second) << "beyond the pool's size";
    EXPECT_EQ(pool.CountAll(), 1u);

    // Destroyed behind the pool's back while idle. Get() passes over the dead Ref and makes a
    // third object, and the count stays at 1 because the dead one is no longer included.
    first->DestroyNow();
    const Ref<SceneObject> third = pool.Get();
    EXPECT_EQ(third->Name(), "Pooled3");
    EXPECT_EQ(pool.CountAll(), 1u);
    EXPECT_EQ(pool.CountActive(), 1u);
}

}  // namespace
}  // namespace Testing
