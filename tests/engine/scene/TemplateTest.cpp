/*
 * Builds templates from JSON node trees and checks the objects that come out. One shared document,
 * `rig`, goes through the constructor, Instantiate, LoadScene, Template::Check and the ".template"
 * decoder, and its fields and references are compared afterwards. Resolve is handed in as the
 * callback that turns asset addresses into assets. A table of small broken documents covers the
 * errors, which have to name the place the bad node or component came from.
 */
#include "Probe.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace Testing {
namespace {

using Engine::Json;
using Engine::SceneObject;
using Engine::Template;
using Engine::Vec3;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// Knows one text asset, "Note".
std::shared_ptr<Engine::Asset> Resolve(const std::string& address, const std::type_info&) {
    if (address != "Note") throw Engine::Error("there is no asset '{}'", address);
    // Each call makes a new asset, so two equal Text values mean that one asset is shared, not
    // that it was resolved twice.
    return std::make_shared<Engine::TextAsset>("a note");
}

// Paths start at the component's own node: from Body, "../Hands/Left" climbs to Rig and goes down
// again. A leading "/" starts at the top, but "up": 1 on Included's Linker moves that start to
// Hands, so its "/Left" means Hands/Left. Types are written both with and without their namespace.
const Json rig = Json::parse(R"({
    "name": "Rig", "origin": "rig.yaml:1", "layer": "UI",
    "children": [
        {"name": "Body", "origin": "rig.yaml:2", "tag": "Player",
         "transform": {"type": "Transform", "fields": {"position": [1, 2], "rotation": 30, "scale": 2}},
         "components": [{"type": "Testing.Linker", "origin": "rig.yaml:4",
                         "fields": {"target": "../Hands/Left", "probe": "/Hands/Left", "count": 3, "text": "Note"}}]},
        {"name": "Hands", "origin": "rig.yaml:6", "active": false, "layer": "Default",
         "children": [
             {"name": "Left", "origin": "rig.yaml:7",
              "components": [{"type": "Probe", "fields": {"enabled": false}}]},
             {"name": "Included", "origin": "hand.yaml:1",
              "components": [{"type": "Linker", "up": 1, "fields": {"target": "/Left", "probe": "/Left"}}]}
         ]}
    ]
})");

class TemplateTest : public SceneTest {};

TEST_F(TemplateTest, BuildsTheTreeWithItsFieldsAndReferences) {
    const Template made(rig, Resolve);
    const SceneObject& root = made.Root();
    const SceneObject& body = *root.Find("Body");
    const SceneObject& left = *root.Find("Hands/Left");
    EXPECT_EQ(root.Name(), "Rig");
    EXPECT_EQ(body.GetLayer(), Engine::Layer::UI) << "from its parent";
    EXPECT_EQ(left.GetLayer(), Engine::Layer::Default);
    EXPECT_EQ(body.Tag(), "Player");
    EXPECT_FALSE(root.Find("Hands")->IsActiveSelf());
    EXPECT_FALSE(left.TryGet<Probe>()->IsEnabled());

    const Engine::Transform& placed = body.GetTransform();
    // The rig gives only [1, 2], so z is left at 0; the single rotation number turns about z, and
    // the single scale number fills all three axes.
    EXPECT_EQ(placed.LocalPosition(), Vec3(1, 2, 0));
    EXPECT_NEAR(placed.LocalEulerAngles().z, 30, 1e-4);
    EXPECT_EQ(placed.LocalScale(), Vec3(2));

    const Linker& linker = *body.TryGet<Linker>();
    EXPECT_EQ(linker.Target.Get(), &left);
    EXPECT_EQ(linker.Other.Get(), left.TryGet<Probe>()) << "the first component of the wanted type";
    EXPECT_EQ(linker.Count, 3);
    ASSERT_TRUE(linker.Text);
    EXPECT_EQ(linker.Text->Content, "a note");

    const Linker& included = *root.Find("Hands/Included")->TryGet<Linker>();
    EXPECT_EQ(included.Target.Get(), &left) << "\"/\" is the node one level up";
    // The template holds real Probe components, yet building it writes none of their callbacks to
    // the journal.
    EXPECT_THAT(Taken(), IsEmpty());
}

TEST_F(TemplateTest, CopiesPointIntoThemselves) {
    const Template made(rig, Resolve);
    SceneObject& copy = made.Instantiate();
    EXPECT_TRUE(copy.IsActiveInHierarchy());
    EXPECT_EQ(copy.TryGet<Linker>(), nullptr);
    const Linker& linker = *copy.Find("Body")->TryGet<Linker>();
    // Both sides are looked up in the copy; a reference still aimed at the template's own Left
    // would fail here.
    EXPECT_EQ(linker.Target.Get(), copy.Find("Hands/Left").Get());
    EXPECT_EQ(linker.Other.Get(), copy.Find("Hands/Left")->TryGet<Probe>());
    EXPECT_EQ(linker.Text, made.Root().Find("Body")->TryGet<Linker>()->Text) << "assets are shared";

    // A scene's roots are the template root's children; references between them stay in the scene.
    Engine::Scene& scene = Engine::Service<Engine::World>().LoadScene("Salon", made, Engine::LoadSceneMode::Single);
    ASSERT_EQ(scene.Roots().size(), 2u);
    const SceneObject& body = *scene.Roots()[0];
    // Body's target was written "../Hands/Left", through Rig, which is not in the scene. It still
    // has to arrive at the Left under the second root.
    EXPECT_EQ(body.TryGet<Linker>()->Target.Get(), scene.Roots()[1]->Find("Left").Get());
    EXPECT_EQ(body.GetTransform().Position(), Vec3(1, 2, 0));
}

TEST_F(TemplateTest, ErrorsNameTheOrigin) {
    // Puts node C beside a bare sibling called Other, a target that exists but has no Probe. Keys
    // in extra replace or add to C's own.
    const auto node = [](Json components, Json extra = Json::object()) {
        Json child = {{"name", "C"}, {"origin", "a.yaml:3"}, {"components", std::move(components)}};
        child.update(extra);
        return Json{{"name", "R"}, {"children", {child, {{"name", "Other"}}}}};
    };
    // The component's origin differs from its node's a.yaml:3, so a case can tell which of the two
    // was reported.
    const auto linker = [](Json fields) {
        return Json::array({{{"type", "Linker"}, {"origin", "a.yaml:4"}, {"fields", std::move(fields)}}});
    };
    // The expected origin is the nearest one known: the component's own, or else its node's, or
    // else the quoted path of names, as in 'R/C'.
    const struct {
        const char* What;
        Json Content;
        std::string Origin, Detail;
    } cases[] = {
        {"an unknown type", node({{{"type", "Nope"}, {"origin", "a.yaml:4"}}}), "a.yaml:4", "Nope"},
        {"an unknown type without an origin of its own", node({{{"type", "Nope"}}}), "a.yaml:3", "Nope"},
        {"an unknown field", node(linker({{"nope", 1}})), "a.yaml:4", "nope"},
        {"an unfit value", node(linker({{"count", "many"}})), "a.yaml:4", "many"},
        {"a path to nothing", node(linker({{"target", "../Missing"}})), "a.yaml:4", "Missing"},
        {"a path to the wrong kind", node(linker({{"probe", "../Other"}})), "a.yaml:4", "Probe"},
        {"an unknown address", node(linker({{"text", "Lost"}})), "a.yaml:4", "Lost"},
        {"a transform that is not one", node(Json::array(), {{"transform", {{"type", "Linker"}}}}), "a.yaml:3",
         "Linker"},
        {"a second transform", node({{{"type", "Transform"}, {"origin", "a.yaml:4"}}}), "a.yaml:4", "transform"},
        {"an unknown layer", node(Json::array(), {{"layer", "Nowhere"}}), "a.yaml:3", "Nowhere"},
        {"a node without a name", Json{{"children", {{{"origin", "a.yaml:9"}}}}, {"name", "R"}}, "a.yaml:9", "name"},
        {"no origin at all", Json{{"name", "R"}, {"children", {{{"name", "C"}, {"components", {{{"type", "Nope"}}}}}}}},
         "'R/C'", "Nope"},
    };
    for (const auto& c : cases) {
        try {
            const Template made(c.Content, Resolve);
            ADD_FAILURE() << c.What << " was accepted";
        } catch (const Engine::Error& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.Origin + ": ")) << c.What;
            EXPECT_THAT(error.what(), HasSubstr(c.Detail)) << c.What;
        }
    }
}

TEST_F(TemplateTest, TheCheckValidatesEveryComponent) {
    Json content = rig;
    EXPECT_NO_THROW(Template::Check(content, Resolve));
    // Turns the count of Body's Linker from 3 into -1, in a copy because other tests use rig too.
    content["children"][0]["components"][0]["fields"]["count"] = -1;
    // The constructor accepts -1, since it is an integer like any other; it is Check that asks the
    // component whether its values make sense.
    const Template unchecked(content, Resolve);
    try {
        Template::Check(content, Resolve);
        ADD_FAILURE() << "the negative count was accepted";
    } catch (const Engine::Error& error) {
        EXPECT_STREQ(error.what(), "rig.yaml:4: the count cannot be negative");
    }
}

TEST_F(TemplateTest, IsAnAssetFormat) {
    // Decoding takes two steps: Decode reads the text and returns a function, which makes the
    // template once it is given a way to load assets.
    const auto finish = Engine::AssetFormats::Decode(".template", rig.dump());
    const auto made = std::dynamic_pointer_cast<Template>(
        finish([](const std::string& address) { return Resolve(address, typeid(Engine::TextAsset)); }));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Root().Find("Body")->TryGet<Linker>()->Text->Content, "a note");
}

}  // namespace
}  // namespace Testing
