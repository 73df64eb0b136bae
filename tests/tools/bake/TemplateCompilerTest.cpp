/*
 * Feeds templates, written as YAML text in memory, to TemplateCompiler and checks the JSON tree
 * that comes out. The first test compares the whole expanded tree of a panel that includes one
 * button twice, then builds live objects from that tree to see that references inside each copy
 * stay within it. The second goes through faulty templates and expects errors with file, line and
 * reason. The line numbers in the expected values count lines of the YAML texts, so the two must
 * be changed together.
 */
#include "BakeFixture.h"
#include "bake/TemplateCompiler.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"

namespace Testing {
namespace {

using Bake::TemplateCompiler;
using Engine::Json;
using ::testing::HasSubstr;

class TemplateCompilerTest : public EngineTest {
protected:
    // The types have to be known before anything is compiled: short names such as Image are turned
    // into Engine.Image, and unknown types or fields are errors.
    TemplateCompilerTest() { RegisterBakeTypes(); }

    // Turns texts by address into sources with a path: "Panel" gets "templates/Panel.yaml", the
    // form in which origins and errors name it.
    static TemplateCompiler Sources(const std::map<std::string, std::string>& files) {
        std::map<std::string, TemplateCompiler::Source> sources;
        for (const auto& [address, text] : files) sources[address] = {"templates/" + address + ".yaml", text};
        return TemplateCompiler(std::move(sources));
    }
};

constexpr const char* button = R"(name: Button
layer: UI
transform: {RectTransform: {sizeDelta: [200, 80]}}
components:
  - Image: {sprite: Image_Button}
  - Button: {targetGraphic: /Face}
children:
  - name: Face
    transform: {RectTransform: {}}
    components:
      - Image: {sprite: Image_Button}
  - name: Label
    transform: {RectTransform: {}}
    components:
      - Label: {text: Press, fontSize: 32}
)";

// Covers the ways to change an include: "components" alters a component that is there, "overrides"
// reaches a child by its path, "add" brings a new component and "children" appends nodes. "Button"
// and "ui/Button.yaml" lead to the same template. The panel has no name, so its root is called
// Panel after its address.
constexpr const char* panel = R"(transform: {RectTransform: {}}
children:
  - include: Button
    name: Ok
    components: [{Button: {interactable: false}}]
    overrides:
      Label: {components: [{Label: {text: OK}}]}
  - include: ui/Button.yaml
    name: Cancel
    active: false
    add: [{CanvasGroup: {alpha: 0.5}}]
    children:
      - name: Badge
        transform: {position: [1, 2]}
        components: [{Image: {sprite: Image_Badge, color: "#ffa3bb"}}]
)";

TEST_F(TemplateCompilerTest, ExpandsIncludesWithTheirOverrides) {
    TemplateCompiler compiler = Sources({{"Button", button}, {"Panel", panel}});
    const TemplateCompiler::Result result = compiler.Compile("Panel");

    // A component's "up" leads to the root of the file that wrote it; where that is the whole tree's root, there
    // is none. Overridden components take the origin of the override.

    Json ok = Json::parse(R"({"name": "Ok", "origin": "templates/Panel.yaml:3", "layer": "UI",
        "transform": {"type": "Engine.RectTransform", "fields": {"sizeDelta": [200, 80]}},
        "components": [
            {"type": "Engine.Image", "fields": {"sprite": "Image_Button"}, "up": 0,
             "origin": "templates/Button.yaml:5"},
            {"type": "Engine.Button", "fields": {"targetGraphic": "/Face", "interactable": false}, "up": 0,
             "origin": "templates/Panel.yaml:5"}],
        "children": [
            {"name": "Face", "origin": "templates/Button.yaml:8", "transform": {"type": "Engine.RectTransform"},
             "components": [{"type": "Engine.Image", "fields": {"sprite": "Image_Button"}, "up": 1,
                             "origin": "templates/Button.yaml:11"}]},
            {"name": "Label", "origin": "templates/Button.yaml:12", "transform": {"type": "Engine.RectTransform"},
             "components": [{"type": "Engine.Label", "fields": {"text": "OK", "fontSize": 32}, "up": 1,
                             "origin": "templates/Panel.yaml:7"}]}]})");
    // The second copy shows nothing of the first one's changes: its label still says Press and its
    // button has no "interactable". CanvasGroup and Badge were written by the panel, whose root is
    // the root of the tree, so they have no "up". The button's root components have 0 and those of
    // its children 1, the number of steps up to the button's root.
    Json cancel = Json::parse(R"({"name": "Cancel", "origin": "templates/Panel.yaml:8", "active": false,
        "layer": "UI", "transform": {"type": "Engine.RectTransform", "fields": {"sizeDelta": [200, 80]}},
        "components": [
            {"type": "Engine.Image", "fields": {"sprite": "Image_Button"}, "up": 0,
             "origin": "templates/Button.yaml:5"},
            {"type": "Engine.Button", "fields": {"targetGraphic": "/Face"}, "up": 0,
             "origin": "templates/Button.yaml:6"},
            {"type": "Engine.CanvasGroup", "fields": {"alpha": 0.5}, "origin": "templates/Panel.yaml:11"}],
        "children": [
            {"name": "Face", "origin": "templates/Button.yaml:8", "transform": {"type": "Engine.RectTransform"},
             "components": [{"type": "Engine.Image", "fields": {"sprite": "Image_Button"}, "up": 1,
                             "origin": "templates/Button.yaml:11"}]},
            {"name": "Label", "origin": "templates/Button.yaml:12", "transform": {"type": "Engine.RectTransform"},
             "components": [{"type": "Engine.Label", "fields": {"text": "Press", "fontSize": 32}, "up": 1,
                             "origin": "templates/Button.yaml:15"}]},
            {"name": "Badge", "origin": "templates/Panel.yaml:13",
             "transform": {"type": "Engine.Transform", "fields": {"position": [1, 2]}},
             "components": [{"type": "Engine.Image", "fields": {"sprite": "Image_Badge", "color": "#ffa3bb"},
                             "origin": "templates/Panel.yaml:15"}]}]})");
    // The two objects in braces become a JSON array, as neither is a pair of a name and a value.
    const Json expected = {{"name", "Panel"},
                           {"origin", "templates/Panel.yaml:1"},
                           {"transform", {{"type", "Engine.RectTransform"}}},
                           {"children", {ok, cancel}}};
    EXPECT_EQ(result.Tree, expected) << result.Tree.dump(2);
    // The button is listed once although it is included twice, and the compiled template comes
    // first.
    EXPECT_EQ(result.Files, (std::vector<std::string>{"templates/Panel.yaml", "templates/Button.yaml"}));

    // Built as the game builds it, each included button's "/Face" is its own face.
    const Engine::Template made(result.Tree, [](const std::string&, const std::type_info&) { return nullptr; });
    for (const char* name : {"Ok", "Cancel"}) {
        const Engine::SceneObject& copy = *made.Root().Find(name);
        // The path has to be followed from the root of the included button. The panel itself has
        // no child Face, so starting at the root of the tree would find nothing.
        EXPECT_EQ(copy.TryGet<Engine::Button>()->TargetGraphic().Get(), copy.Find("Face")->TryGet<Engine::Image>())
            << name;
    }
    // Checks on live objects that the override reached the label of the first button.
    EXPECT_EQ(made.Root().Find("Ok/Label")->TryGet<Engine::Label>()->Text(), "OK");
    EXPECT_EQ(made.Root().Find("Cancel/Label")->TryGet<Engine::Label>()->Text(), "Press") << "copies stay apart";
}

TEST_F(TemplateCompilerTest, ErrorsGiveFileLineAndReason) {
    // Source is the text of the template A. Error is a part of the message; for broken YAML it
    // ends after the line number, so the wording of the reason is left open there.
    const struct {
        const char* What;
        std::string Source;
        std::string Error;
    } cases[] = {
        {"an unknown type", "components:\n  - Imag: {}\n", "templates/A.yaml:2: there is no type 'Imag'"},
        {"an unknown field", "components:\n  - Image:\n      sprit: Image_Card\n",
         "templates/A.yaml:3: Image has no field 'sprit'"},
        {"an unknown transform field", "transform: {positon: [1, 2]}\n",
         "templates/A.yaml:1: Transform has no field 'positon'"},
        {"a type that is no component", "components:\n  - ResConfigSO: {}\n",
         "templates/A.yaml:2: 'ResConfigSO' is not a component"},
        {"a transform among components", "components:\n  - RectTransform: {}\n",
         "templates/A.yaml:2: 'RectTransform' is a transform"},
        {"an unknown key", "name: A\ncomponent: []\n", "templates/A.yaml:2: a node has no key 'component'"},
        {"a child without a name", "children:\n  - layer: UI\n", "templates/A.yaml:2: a node needs a name"},
        {"an unknown child path", "include: Button\noverrides:\n  Lable: {active: false}\n",
         "templates/A.yaml:3: there is no child path 'Lable': 'Button' has no child 'Lable'"},
        {"a change to a component that is not there", "include: Button\ncomponents:\n  - Slider: {}\n",
         "templates/A.yaml:3: 'Button' has no Slider to change"},
        {"an include of nothing", "children:\n  - include: Nope\n",
         "templates/A.yaml:2: there is no template 'Nope' to include"},
        {"templates that include each other", "include: B\n",
         "templates/B.yaml:1: the templates include each other: A → B → A"},
        {"a key given twice", "components:\n  - Image: {sprite: X, sprite: Y}\n",
         "templates/A.yaml:2: the field 'sprite' is given twice"},
        {"broken YAML", "children: [\n", "templates/A.yaml:2: "},
    };
    for (const auto& c : cases) {
        // B includes A and serves the case of the circle: A includes B, and the error is placed in
        // B, whose include closes it. Button is there for the cases that include it and change
        // something it does not have.
        TemplateCompiler compiler = Sources({{"A", c.Source}, {"B", "include: A\n"}, {"Button", button}});
        try {
            compiler.Compile("A");
            // Reached when Compile threw nothing. It records the failure and lets the other cases
            // run.
            ADD_FAILURE() << c.What << " was accepted";
        } catch (const Engine::Error& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.Error)) << c.What;
        }
    }
}

}  // namespace
}  // namespace Testing
