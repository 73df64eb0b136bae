/*
 * Records what happens, and in what order, when scenes are loaded, unloaded and made active. The
 * fixture's handlers write world events into the same journal that the Probe components write
 * their callbacks to, so one list shows both interleaved. Content makes small templates to load,
 * and Taken hands over the entries gathered since it was last called. The tests compare that list,
 * the active scene's name and the order of the roots.
 */
#include "Probe.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace Testing {
namespace {

using Engine::LoadSceneMode;
using Engine::Ref;
using Engine::Scene;
using Engine::SceneObject;
using Engine::Vec3;
using ::testing::ElementsAre;

class WorldTest : public SceneTest {
protected:
    // The world member is declared last in the class, but its initialiser still runs before this
    // body.
    WorldTest() {
        world.SceneLoaded.Connect([](Scene& scene, LoadSceneMode mode) {
            Journal().push_back("loaded " + scene.Name() + (mode == LoadSceneMode::Single ? " single" : " additive"));
        });
        // The roots are counted during the event, so 0 means that the scene's objects are already
        // gone by then.
        world.SceneUnloaded.Connect([](Scene& scene) {
            Journal().push_back(fmt::format("unloaded '{}' with {} roots", scene.Name(), scene.Roots().size()));
        });
        world.ActiveSceneChanged.Connect([](Scene& scene) { Journal().push_back("active " + scene.Name()); });
    }

    /// A scene template whose roots each have a probe.
    static Engine::Template Content(const std::vector<std::string>& roots) {
        // Starts as an array rather than null, so that an empty list of names still gives an empty
        // list of children.
        Engine::Json children = Engine::Json::array();
        for (const std::string& name : roots) {
            children.push_back({{"name", name}, {"components", {{{"type", "Testing.Probe"}}}}});
        }
        return Engine::Template({{"name", "Scene"}, {"children", children}}, nullptr);
    }

    static std::vector<std::string> RootNames() {
        std::vector<std::string> names;
        for (const SceneObject* root : Engine::Service<Engine::World>().Roots()) names.push_back(root->Name());
        return names;
    }

    Engine::World& world = Engine::Service<Engine::World>();
};

TEST_F(WorldTest, ScenesLoadSingleOrAdditive) {
    // These are steps of one story: each begins with the scenes and objects that the one before
    // left behind, so their order matters. New is created while One is active and joins it, which
    // is why it is listed before B and C.
    const struct {
        const char* What;
        std::function<void()> Act;
        std::vector<std::string> Expected;
        std::string Active;
        std::vector<std::string> Roots;
    } cases[] = {
        {"an object before any load", [&] { Probed("Early"); }, {"Early.Awake", "Early.OnEnable"}, "", {"Early"}},
        {"a single load",
         [&] { world.LoadScene("One", Content({"A"}), LoadSceneMode::Single); },
         {"Early.OnDisable", "Early.OnDestroy", "unloaded '' with 0 roots", "A.Awake", "A.OnEnable", "active One",
          "loaded One single"},
         "One",
         {"A"}},
        {"an additive load of two roots",
         [&] {
             // Adding a scene leaves One active, and both new roots get Awake before either gets
             // OnEnable.
             world.LoadScene("Two", Content({"B", "C"}), LoadSceneMode::Additive);
         },
         {"B.Awake", "C.Awake", "B.OnEnable", "C.OnEnable", "loaded Two additive"},
         "One",
         {"A", "B", "C"}},
        {"a new object", [&] { Probed("New"); }, {"New.Awake", "New.OnEnable"}, "One", {"A", "New", "B", "C"}},
        {"the active scene unloaded",
         [&] { world.UnloadScene(*world.FindScene("One")); },
         {"A.OnDisable", "A.OnDestroy", "New.OnDisable", "New.OnDestroy", "unloaded 'One' with 0 roots", "active Two"},
         "Two",
         {"B", "C"}},
        {"another additive load made active",
         [&] { world.SetActiveScene(world.LoadScene("Three", Content({"D"}), LoadSceneMode::Additive)); },
         {"D.Awake", "D.OnEnable", "loaded Three additive", "active Three"},
         "Three",
         {"B", "C", "D"}},
        {"a single load over two scenes",
         [&] { world.LoadScene("Four", Content({"E"}), LoadSceneMode::Single); },
         {"B.OnDisable", "B.OnDestroy", "C.OnDisable", "C.OnDestroy", "unloaded 'Two' with 0 roots", "D.OnDisable",
          "D.OnDestroy", "unloaded 'Three' with 0 roots", "E.Awake", "E.OnEnable", "active Four", "loaded Four single"},
         "Four",
         {"E"}},
    };
    for (const auto& step : cases) {
        step.Act();
        EXPECT_EQ(Taken(), step.Expected) << step.What;
        EXPECT_EQ(world.ActiveScene().Name(), step.Active) << step.What;
        EXPECT_EQ(RootNames(), step.Roots) << step.What;
    }
    EXPECT_FALSE(world.FindScene("Two"));
    // Persistent can be found by name like a loaded scene, but unloading it is refused.
    EXPECT_THROW(world.UnloadScene(*world.FindScene("Persistent")), Engine::Error);
}

TEST_F(WorldTest, KeptObjectsSurviveASingleLoad) {
    world.LoadScene("One", Content({"A"}), LoadSceneMode::Single);
    SceneObject& holder = SceneObject::Create("Holder");
    holder.GetTransform().SetLocalPosition(Vec3(3, 0, 0));
    SceneObject& kept = Probed("Kept", &holder);
    kept.GetTransform().SetLocalPosition(Vec3(2, 0, 0));
    // Holder at 3 plus a local 2 puts Kept at 5, and losing its parent must not change that.
    kept.KeepAcrossScenes();
    EXPECT_EQ(kept.Parent(), nullptr) << "only a root is kept";
    EXPECT_EQ(kept.GetTransform().Position(), Vec3(5, 0, 0)) << "where it was";
    EXPECT_EQ(kept.GetScene()->Name(), "Persistent");
    // Drops the entries made so far, so that the next list covers the second load alone.
    Taken();

    world.LoadScene("Two", Content({"B"}), LoadSceneMode::Single);
    EXPECT_THAT(Taken(), ElementsAre("A.OnDisable", "A.OnDestroy", "unloaded 'One' with 0 roots", "B.Awake",
                                     "B.OnEnable", "active Two", "loaded Two single"));
    EXPECT_TRUE(kept.IsActiveInHierarchy());
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"B", "Kept"})) << "kept roots come last";
    // The search follows the order of the roots, so B's Probe is found before Kept's.
    EXPECT_EQ(world.FindComponent<Probe>()->Name(), "B");
}

TEST_F(WorldTest, OnlyALoadedSceneCanBeMadeActive) {
    Scene& one = world.LoadScene("One", Content({}), LoadSceneMode::Single);
    const Ref<Scene> persistent = world.FindScene("Persistent");
    EXPECT_THROW(world.SetActiveScene(*persistent), Engine::Error);
    world.UnloadScene(one);
    // No "active" entry follows the unload: the unnamed scene takes over without an event. The
    // refused SetActiveScene left no entry either.
    EXPECT_THAT(Taken(), ElementsAre("active One", "loaded One single", "unloaded 'One' with 0 roots"));
    EXPECT_EQ(world.ActiveScene().Name(), "") << "a stand-in takes its place";
}

}  // namespace
}  // namespace Testing
