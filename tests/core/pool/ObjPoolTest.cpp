/*
 * Runs the pool inside a launched test engine, over an inactive template and a root object that
 * the fixture builds. The tests take instances out with Request, give them back with Recycle and
 * read CountIdle in between, so the idle count, the parent and the active flag show what the pool
 * did. Warm-up moves on only when a test calls Step.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/Game.h"
#include "core/pool/ObjPool.h"
#include "engine/base/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using Core::ObjPool;
using Engine::Keep;
using Engine::Ref;
using Engine::SceneObject;

struct Bubble final : Engine::Component {};

struct Note {
    std::string Text = "hello";
};

class ObjPoolTest : public EngineTest {
protected:
    ObjPoolTest() {
        Engine::Types::Add<Bubble>();
        Core::Game::Instance().SetBehaviour(SceneObject::Create("Boot").AddComponent<Engine::Component>());
        SceneObject& templates = SceneObject::Create("Templates");
        SceneObject& bubble = SceneObject::Create("Bubble", &templates);
        // The template is inactive, so an active instance from Request shows that the pool
        // switches it on instead of copying the flag.
        bubble.SetActive(false);
        Prefab = bubble.AddComponent<Bubble>();
        Root = SceneObject::Create("Pool").GetTransform();
    }

    static bool IsPooled(const Ref<Bubble>& item, const Ref<Engine::Transform>& root) {
        return !item->GetObject().IsActiveSelf() && item->GetObject().Parent() == &root->GetObject();
    }

    Ref<Bubble> Prefab;
    Ref<Engine::Transform> Root;
};

TEST_F(ObjPoolTest, RequestHandsOutTheInstanceRecycledLastOrAFreshOne) {
    ObjPool<Bubble> pool(Root, Prefab);
    EXPECT_EQ(pool.CountIdle(), 0u) << "nothing is made ahead";

    const Ref<Bubble> a = pool.Request();
    ASSERT_TRUE(a);
    EXPECT_NE(a, Prefab);
    EXPECT_TRUE(a->GetObject().IsActiveInHierarchy());
    EXPECT_EQ(a->GetObject().Parent(), &Root->GetObject());
    EXPECT_EQ(a->GetObject().Name(), "Bubble");
    const Ref<Bubble> b = pool.Request();
    EXPECT_NE(a, b);

    // The new name stays on the instance while it lies in the pool; the check after the second
    // Request shows it set back.
    a->GetObject().SetName("Renamed");
    pool.Recycle(a);
    EXPECT_TRUE(IsPooled(a, Root));
    // The order matters below: a went in first and b after it, so b comes out first and then a.
    pool.Recycle(b);
    pool.Recycle(b);
    EXPECT_EQ(pool.CountIdle(), 2u) << "a second recycle of one instance is ignored";

    EXPECT_EQ(pool.Request(), b);
    EXPECT_EQ(pool.Request(), a);
    EXPECT_TRUE(a->GetObject().IsActiveSelf());
    EXPECT_EQ(a->GetObject().Name(), "Bubble") << "named like the template again";
    EXPECT_EQ(pool.CountIdle(), 0u);
}

TEST_F(ObjPoolTest, RecyclingNoneIsAnErrorLineAndChangesNothing) {
    ObjPool<Bubble> pool(Root, Prefab);
    const Ref<Bubble> kept = pool.Request();
    pool.Recycle(kept);
    // The pool held one idle instance, so this is the same object as kept. It is destroyed while
    // it is out, and the pool is then handed a reference to a dead object.
    const Ref<Bubble> gone = pool.Request();
    gone->GetObject().DestroyNow();

    pool.Recycle(nullptr);
    pool.Recycle(gone);
    // One line for the null and one for the destroyed instance; neither enters the idle list.
    EXPECT_EQ(Logs.Take("无法回收NUll类型的物体"), 2);
    EXPECT_EQ(pool.CountIdle(), 0u);
    EXPECT_NE(pool.Request(), gone);
}

TEST_F(ObjPoolTest, WarmingUpMakesOneInstanceAFrameFromTheFrameOfConstruction) {
    // The constructor makes the first of the three and two steps make the others: 1, 2, 3. The
    // three further steps show that it stops there.
    ObjPool<Bubble> pool(Root, Prefab, 3);
    EXPECT_EQ(pool.CountIdle(), 1u);
    Step();
    EXPECT_EQ(pool.CountIdle(), 2u);
    Step();
    EXPECT_EQ(pool.CountIdle(), 3u);
    Step(3);
    EXPECT_EQ(pool.CountIdle(), 3u);
    EXPECT_EQ(Root->GetObject().ChildCount(), 3);
    for (const auto& child : Root->GetObject().Children()) {
        EXPECT_FALSE(child->IsActiveSelf());
        EXPECT_EQ(child->Name(), "Bubble");
    }

    // A pool that ends in the middle of its warm-up takes the rest of it along.
    { ObjPool<Bubble> shortLived(Root, Prefab, 5); }
    // Three children belong to the first pool, and shortLived made one while it was constructed: 3
    // + 1 = 4. Its other four never come, though five frames pass, and the one it made outlives it
    // under the root.
    Step(5);
    EXPECT_EQ(Root->GetObject().ChildCount(), 4);
}

TEST_F(ObjPoolTest, WithoutARootInstancesStayWhereTheyAre) {
    SceneObject& holder = SceneObject::Create("Holder");
    ObjPool<Bubble> pool(nullptr, Prefab, 1);
    const Ref<Bubble> warmed = pool.Request();
    EXPECT_EQ(warmed->GetObject().Parent(), nullptr) << "made with no parent";

    // Gives the instance a parent, so that Recycle has one to take away.
    warmed->GetObject().SetParent(&holder, Keep::WorldPlacement);
    pool.Recycle(warmed);
    EXPECT_EQ(warmed->GetObject().Parent(), nullptr) << "a recycled one goes to the top of its scene";
    EXPECT_FALSE(warmed->GetObject().IsActiveSelf());
    EXPECT_EQ(pool.Request(), warmed);
    EXPECT_TRUE(warmed->GetObject().IsActiveSelf());
}

TEST_F(ObjPoolTest, ObjectsAndPlainValuesArePooledToo) {
    ObjPool<SceneObject> objects(Root, &Prefab->GetObject());
    const Ref<SceneObject> object = objects.Request();
    EXPECT_TRUE(object->IsActiveSelf());
    EXPECT_NE(object->TryGet<Bubble>(), nullptr) << "a copy of the whole template";
    objects.Recycle(object);
    EXPECT_EQ(objects.Request(), object);

    // No frame is stepped after this, so of the two asked for only the one made in the constructor
    // is idle.
    ObjPool<Note> notes(nullptr, std::make_shared<Note>(Note{"hi"}), 2);
    EXPECT_EQ(notes.CountIdle(), 1u);
    const std::shared_ptr<Note> note = notes.Request();
    EXPECT_EQ(note->Text, "hi");
    EXPECT_NE(note, notes.Template());
    notes.Recycle(note);
    notes.Recycle(nullptr);
    EXPECT_EQ(Logs.Take("无法回收NUll类型的物体"), 1);
    EXPECT_EQ(notes.Request(), note);
}

}  // namespace
}  // namespace Testing
