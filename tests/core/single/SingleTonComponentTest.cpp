/*
 * Exercises a component that is its own singleton: Instance finds one placed in a scene or makes
 * one, and a second copy removes its own object. Registry counts InitLogic runs, which shows when
 * initialisation really happens. Tests step a frame after a destruction before they look again.
 */
#include "core/single/SingleTonComponent.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using Engine::Ref;
using Engine::SceneObject;

class Registry final : public Core::SingleTonComponent<Registry> {
public:
    int InitLogics = 0;

protected:
    void InitLogic() override { ++InitLogics; }
};

class SingleTonComponentTest : public EngineTest {};

TEST_F(SingleTonComponentTest, MakesAnObjectNamedAfterTheClassWhenThereIsNone) {
    const Ref<Registry> made = Registry::Instance();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetObject().Name(), "Registry");
    EXPECT_EQ(made->InitLogics, 1);
    EXPECT_EQ(Registry::Instance(), made);
    // Instance already initialised the object it made, so this further Init must leave the count
    // at 1.
    made->Init();
    EXPECT_EQ(made->InitLogics, 1);

    made->GetObject().Destroy();
    Step();
    const Ref<Registry> again = Registry::Instance();
    ASSERT_TRUE(again) << "a destroyed instance counts as none";
    EXPECT_NE(again, made);
    EXPECT_EQ(again->InitLogics, 1);
}

TEST_F(SingleTonComponentTest, TakesTheOneInTheScenesWithoutInitialisingIt) {
    // An inactive object does not count, so the lookup has to pass over this one and find Placed.
    SceneObject& hidden = SceneObject::Create("Hidden");
    hidden.SetActive(false);
    hidden.AddComponent<Registry>();
    Registry& placed = SceneObject::Create("Placed").AddComponent<Registry>();

    EXPECT_EQ(Registry::Instance().Get(), &placed);
    EXPECT_EQ(placed.InitLogics, 0);
    placed.Init();
    EXPECT_EQ(placed.InitLogics, 1);
}

TEST_F(SingleTonComponentTest, ASecondCopyDestroysItsObject) {
    const Ref<Registry> first = Registry::Instance();
    SceneObject& second = SceneObject::Create("Second");
    const Ref<SceneObject> secondRef = second;
    second.AddComponent<Registry>();
    EXPECT_EQ(Logs.Take("场景中已经出现Registry脚本,无法再次创建单例"), 1);

    Step();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(Registry::Instance(), first);
}

TEST_F(SingleTonComponentTest, IsNoneWhileTheEngineIsNotPlaying) {
    // Starts as true so that false can only come from the handler having run.
    bool foundWhileQuitting = true;
    Engine::Runtime::Current().Quitting.Connect([&] { foundWhileQuitting = bool(Registry::Instance()); });
    Quit();
    EXPECT_FALSE(foundWhileQuitting);
    EXPECT_FALSE(Registry::Instance()) << "nor without an engine";
}

}  // namespace
}  // namespace Testing
