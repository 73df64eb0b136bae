/*
 * Bakes a small set of sources end to end and checks the files, the report and the error texts
 * that come out. The constructor writes the sources; a test then overwrites or removes some,
 * bakes, and compares what lies in the output folder with what the report says. Baking twice into
 * one folder shows what is redone or removed, while baking into two folders shows what is
 * reproducible or comes from the cache. The panel registry is also tested directly, without a
 * bake.
 */
#include <thread>

#include "BakeFixture.h"
#include "bake/PanelRegistry.h"
#include "engine/base/Error.h"

namespace Testing {
namespace {

using Engine::Json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// A small world of content: UI art, layered guest art at twice the scale, an item in two colours, templates
/// with an animated brush and two panels, and the resources.
class BakeTest : public BakeFixture {
protected:
    BakeTest() {
        // The registry lists the panels below this type, here HomePanel and ShopPanel, and wants a
        // template for each; UIHome.yaml and ShopPanel.yaml below supply them.
        Options.PanelBase = "Testing.BakeTypes.PanelBase";
        Write("art/ui/bake.yaml", "pivot: center\nfiles:\n  Card.svg: {border: 20}\n");
        Write("art/ui/Card.svg",
              "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 60'>"
              "<rect width='100' height='60' rx='12' fill='#ffeede'/></svg>");
        // Applies to the drawings in this folder, so Face.svg gets twice the pixels per unit of
        // the card, which has no scale.
        Write("art/guest/bake.yaml", "scale: 2\n");
        Write("art/guest/Face.svg",
              "<!-- bake: {layers: true} -->\n"
              "<svg xmlns='http://www.w3.org/2000/svg' viewBox='-100 -100 200 200'>"
              "<g id='Skin'><rect x='-50' y='-60' width='100' height='100' fill='#e3b5a4'/></g>"
              "<g id='Mouth'><rect x='-20' y='20' width='40' height='10' fill='#b93563'/></g>"
              "</svg>");
        // One drawing gives two sprites, each named by its variant and not by the file. The styles
        // come in both forms on purpose: Rose has its CSS inline, Mint names a file beside it.
        Write("art/items/bake.yaml",
              "files:\n  Lipstick.svg:\n    variants:\n      Lipstick_Rose: '.tip { fill: #ffa3bb !important; }'\n"
              "      Lipstick_Mint: mint.css\n");
        Write("art/items/mint.css", ".tip { fill: #8fe6cb !important; }");
        Write("art/items/Lipstick.svg",
              "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 20 60'>"
              "<rect class='tip' width='20' height='60' fill='#000'/></svg>");
        Write("templates/ui/Card.yaml",
              "layer: UI\n"
              "transform: {RectTransform: {sizeDelta: [300, 200]}}\n"
              "components:\n"
              "  - Image: {sprite: Image_Card, type: Sliced}\n"
              "children:\n"
              "  - name: Title\n"
              "    transform: {RectTransform: {}}\n"
              "    components: [{Label: {text: Hello, font: Quicksand}}]\n");
        // The event at 0.5 s needs a component with an OnDip method on the object that plays the
        // clip. Brush.yaml has a Dipper for that; leaving it out is one of the error cases.
        Write("templates/anim/Dip.anim.yaml", "length: 1\nevents: [{time: 0.5, method: OnDip}]\n");
        Write("templates/anim/BrushMotion.controller.yaml", "states: [{name: Dip, clip: Dip}]\n");
        Write("templates/Brush.yaml",
              "components:\n"
              "  - Animator: {controller: BrushMotion}\n"
              "  - Dipper: {}\n"
              "  - SpriteRenderer: {sprite: Image_Lipstick_Rose}\n");
        // Both panels include the card and add their own component to its root, which is how the
        // registry finds the template of a panel.
        Write("templates/UIHome.yaml", "include: Card\nadd: [{HomePanel: {}}]\n");
        Write("templates/ShopPanel.yaml", "include: Card\nadd: [{ShopPanel: {}}]\n");
        // The package name given here is also the name of the folder below "package" in the
        // output.
        Write("resources/ResConfigSO.yaml",
              "_playMode: Offline\n_packageName: TestPackage\npackageVersion: v1.0\nbundleKey: 90\n");
        Write("resources/UIManager.yaml", "layer: UI\nchildren:\n  - name: Low\n  - name: Top\n");
    }

    static Json JsonOf(const std::string& text) { return Json::parse(text); }
};

TEST_F(BakeTest, BakesEverySourceIntoFilesNamedByAddress) {
    const Bake::Report report = BakeInto();
    ASSERT_THAT(report.Errors, IsEmpty());

    std::vector<std::string> baked;
    for (const auto& [name, content] : FilesBelow(Output())) {
        // The output holds more than these two folders; the package is checked on its own further
        // down.
        if (name.starts_with("loose/") || name.starts_with("resources/")) baked.push_back(name);
    }
    // The exact order can be relied on because FilesBelow returns a sorted map. It is byte order,
    // so "Quicksand-Bold.ttf" comes before "Quicksand.font", as '-' sorts before '.'.
    EXPECT_THAT(
        baked,
        ElementsAre("loose/Brush.template", "loose/BrushMotion.controller", "loose/Card.template", "loose/Dip.anim",
                    "loose/Image_Card.png", "loose/Image_Card.sprite", "loose/Image_Face_Mouth.png",
                    "loose/Image_Face_Mouth.sprite", "loose/Image_Face_Skin.png", "loose/Image_Face_Skin.sprite",
                    "loose/Image_Lipstick_Mint.png", "loose/Image_Lipstick_Mint.sprite",
                    "loose/Image_Lipstick_Rose.png", "loose/Image_Lipstick_Rose.sprite", "loose/Quicksand-Bold.ttf",
                    "loose/Quicksand.font", "loose/ShopPanel.template", "loose/UIHome.template",
                    "loose/UIPanelConfig.json", "loose/WenQuanYiMicroHei.ttc", "resources/BuildinFileManifest.json",
                    "resources/Quicksand-Bold.ttf", "resources/Quicksand.font", "resources/ResConfigSO.json",
                    "resources/UIManager.template", "resources/WenQuanYiMicroHei.ttc"));
    // There are 26 files in the two folders and 25 in the report.
    EXPECT_EQ(report.Written.size(), baked.size() - 1) << "all but the package's list of files";
    // One for each picture: the card, the face's skin and mouth, and the lipstick in rose and
    // mint. Layers and variants count separately, though they share a drawing.
    EXPECT_EQ(report.Rendered, 5u);
    EXPECT_TRUE(report.PackageBuilt);
    EXPECT_TRUE(std::filesystem::is_directory(Output() / "package" / "TestPackage")) << "named by ResConfigSO";

    // The mouth, 40 × 10 units at 2 pixels a unit, keeps the place where it was drawn: the origin is 20 units
    // right of its left edge and 20 above its top.
    EXPECT_EQ(JsonOf(Read("loose/Image_Face_Mouth.sprite")),
              JsonOf(R"({"texture": "Image_Face_Mouth", "pivot": [0.5, 3.0], "pixelsPerUnit": 200})"));
    // Without a scale a unit of the world is 100 pixels, against 200 for the guest art at scale 2.
    // The single border number 20 becomes all four sides.
    EXPECT_EQ(JsonOf(Read("loose/Image_Card.sprite")),
              JsonOf(R"({"texture": "Image_Card", "pivot": [0.5, 0.5], "pixelsPerUnit": 100,
                         "border": [20, 20, 20, 20]})"));
    // Values keep their kinds on the way from YAML to JSON: 90 stays a number and v1.0 a string.
    EXPECT_EQ(JsonOf(Read("resources/ResConfigSO.json")),
              JsonOf(R"({"_playMode": "Offline", "_packageName": "TestPackage", "packageVersion": "v1.0",
                         "bundleKey": 90})"));
    EXPECT_EQ(JsonOf(Read("loose/Quicksand.font")),
              JsonOf(R"({"face": "Quicksand-Bold", "bold": "Quicksand-Bold", "fallbacks": ["WenQuanYiMicroHei"]})"));
    // The path is the address of the template that has the panel on its root, and the layer comes
    // from the attribute given in the type's Reflect.
    EXPECT_EQ(JsonOf(Read("loose/UIPanelConfig.json")), JsonOf(R"({"AllPanelInfo": [
        {"AssemblyName": "Testing.BakeTypes.HomePanel", "Path": "UIHome", "UILayer": "Middle"},
        {"AssemblyName": "Testing.BakeTypes.ShopPanel", "Path": "ShopPanel", "UILayer": "High"}]})"));
    // The font is shipped twice, once with the loose files and once with the resources, and both
    // copies must be the same bytes.
    EXPECT_EQ(Read("loose/Quicksand-Bold.ttf"), Read("resources/Quicksand-Bold.ttf"));

    const Json brush = JsonOf(Read("loose/Brush.template"));
    EXPECT_EQ(brush["name"], "Brush");
    EXPECT_EQ(brush["components"][0]["origin"], "templates/Brush.yaml:2");
}

TEST_F(BakeTest, ASpriteThatTheGamePaintsIsMarkedReadable) {
    // Replaces the options that the constructor wrote, so the scale has to be repeated here to
    // keep the pictures the same.
    Write("art/guest/bake.yaml", "scale: 2\nreadable: true\n");
    ASSERT_THAT(BakeInto().Errors, IsEmpty());
    EXPECT_EQ(JsonOf(Read("loose/Image_Face_Skin.sprite"))["readable"], true);
    EXPECT_FALSE(JsonOf(Read("loose/Image_Card.sprite")).contains("readable")) << "only where it is asked for";

    // Back to the constructor's text. The bake goes into the same folder, so it has to notice that
    // an option changed although no drawing did.
    Write("art/guest/bake.yaml", "scale: 2\n");
    const Bake::Report again = BakeInto();
    ASSERT_THAT(again.Errors, IsEmpty());
    EXPECT_FALSE(JsonOf(Read("loose/Image_Face_Skin.sprite")).contains("readable"));
    EXPECT_THAT(again.Written, ElementsAre("loose/Image_Face_Mouth.sprite", "loose/Image_Face_Skin.sprite"))
        << "the pictures are the same; only their records changed";
}

TEST_F(BakeTest, TheSpritesOfAResourceTemplateShipWithTheResources) {
    // Shown before the package is up, so its pictures cannot come from the package.
    Write("resources/Splash.yaml",
          "layer: UI\ntransform: {RectTransform: {}}\ncomponents:\n  - Image: {sprite: Image_Card}\n");
    ASSERT_THAT(BakeInto().Errors, IsEmpty());
    // The card is copied and not moved: the loose sprite remains, with the same bytes.
    EXPECT_EQ(Read("resources/Image_Card.png"), Read("loose/Image_Card.png"));
    EXPECT_EQ(Read("resources/Image_Card.sprite"), Read("loose/Image_Card.sprite"));
    EXPECT_FALSE(std::filesystem::exists(Output() / "resources" / "Image_Face_Mouth.png")) << "only what it shows";

    // The second bake uses the same output folder, so it must delete copies that it no longer
    // needs. The loose picture stays because its drawing is still there.
    Remove("resources/Splash.yaml");
    ASSERT_THAT(BakeInto().Errors, IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(Output() / "resources" / "Image_Card.png")) << "nor once it shows it no more";
    EXPECT_TRUE(std::filesystem::exists(Output() / "loose" / "Image_Card.png"));
}

TEST_F(BakeTest, ErrorsGiveFileLineAndReason) {
    // Taken before the loop, which changes Options.ContentDir and with it what Content() returns.
    // Calling Content() inside the loop would copy the previous case, mistake included.
    const Engine::Path base = Content();
    // Each case puts one mistake into otherwise good content. Line numbers count from 1 in the
    // text given here. The second card drawing clashes because an address comes from the file name
    // and not from the folder. In the last case a border of 60 needs 120 units each way, but the
    // card is 100 by 60.
    const struct {
        const char* What;
        // Written over a copy of the good content: a path that exists is replaced, a new one is
        // added.
        std::map<std::string, std::string> Files;
        // Matched as a part of the message. Where it ends after the line number, only the place is
        // checked and the wording is left open.
        std::string Error;
    } cases[] = {
        {"an unknown address",
         {{"templates/A.yaml", "name: A\ncomponents:\n  - SpriteRenderer: {sprite: Image_Nope}\n"}},
         "templates/A.yaml:3: "},
        {"an address of the wrong kind",
         {{"templates/A.yaml", "transform: {RectTransform: {}}\ncomponents:\n  - Label: {font: Image_Card}\n"}},
         "templates/A.yaml:3: "},
        {"a path to nothing",
         {{"templates/A.yaml", "components:\n  - Button: {targetGraphic: Nope}\n"}},
         "templates/A.yaml:2: "},
        {"an unknown field",
         {{"templates/A.yaml", "components:\n  - Animator: {speeed: 2}\n"}},
         "templates/A.yaml:2: Animator has no field 'speeed'"},
        {"an event that nothing receives",
         {{"templates/Brush.yaml", "components:\n  - Animator: {controller: BrushMotion}\n"}},
         "templates/Brush.yaml:2: no component of 'Brush' has the method \"OnDip\" that an event of the clip \"Dip\""},
        {"a controller of an unknown clip",
         {{"templates/anim/BrushMotion.controller.yaml", "states: [{clip: Nope}]\n"}},
         "templates/anim/BrushMotion.controller.yaml: "},
        {"an address given twice",
         {{"art/more/Card.svg", Engine::Files::Read(base / "art/ui/Card.svg")}},
         "art/ui/Card.svg: the address 'Image_Card' is taken already, by art/more/Card.svg"},
        {"a template and a resource of one name",
         {{"templates/UIManager.yaml", "name: X\n"}},
         "the address 'UIManager' is taken already"},
        {"an unknown field of a configuration asset",
         {{"resources/ResConfigSO.yaml", "_packageName: TestPackage\n_pakageName: X\nbundleKey: 90\n"}},
         "resources/ResConfigSO.yaml:2: ResConfigSO has no field '_pakageName'"},
        {"an unknown option",
         {{"art/ui/bake.yaml", "pivot: center\nscael: 2\n"}},
         "art/ui/bake.yaml:2: bake options has no key 'scael'"},
        {"a readable flag that is no flag",
         {{"art/guest/bake.yaml", "scale: 2\nreadable: often\n"}},
         "art/guest/bake.yaml:2: readable is true or false"},
        {"options for a drawing that is not there",
         {{"art/ui/bake.yaml", "files:\n  Crad.svg: {border: 2}\n"}},
         "art/ui/bake.yaml:2: there is no drawing Crad.svg beside it"},
        {"an unknown layer",
         {{"art/guest/Face.svg",
           "<!-- bake: {layers: [Nose]} --><svg xmlns='http://www.w3.org/2000/svg' "
           "viewBox='0 0 9 9'><rect width='9' height='9'/></svg>"}},
         "art/guest/Face.svg: there is no element with the id 'Nose'"},
        {"a border wider than the picture",
         {{"art/ui/bake.yaml", "files:\n  Card.svg: {border: 60}\n"}},
         "art/ui/Card.svg: the border [60.0,60.0,60.0,60.0] is larger than the picture"},
    };
    int index = 0;
    for (const auto& c : cases) {
        const std::string name = "case" + std::to_string(index++);
        // A fresh copy for each case keeps the mistakes apart; the recursive option is needed for
        // the folders below art and templates.
        std::filesystem::copy(base, Dir.Path() / name, std::filesystem::copy_options::recursive);
        // Write and BakeInto both read this option, so from here on they work on the copy.
        Options.ContentDir = Dir.Path() / name;
        for (const auto& [file, text] : c.Files) Write(file, text);
        // An output folder of its own, so nothing baked for an earlier case can be taken over.
        const Bake::Report report = BakeInto(name + "-out");
        // Exactly one error: a mistake must not set off others that follow from it. The assertion
        // also has to stop the test here, because the next check reads Errors[0].
        ASSERT_EQ(report.Errors.size(), 1u) << c.What << ":\n" << fmt::format("{}", fmt::join(report.Errors, "\n"));
        EXPECT_THAT(report.Errors[0], HasSubstr(c.Error)) << c.What;
        EXPECT_FALSE(report.PackageBuilt) << c.What;
    }
}

TEST_F(BakeTest, ADrawingsLayersMayPlaceTheVariantsNameAndItsLocksAreDrawn) {
    // Two layers in two variants give four sprites. "{variant}" is replaced wherever it stands in
    // the name: 'HairB_{variant}' with variant 3 becomes Image_HairB_3, and '{variant}_Front'
    // becomes Image_3_Front. The Front layer holds nothing but a lock, so it has a picture only if
    // the lock is expanded before the drawing is rendered.
    Write("art/hair/Wave.svg",
          "<!-- bake: {layers: {Back: 'HairB_{variant}', Front: '{variant}_Front'}, variants: {'3': '', '4': ''}} -->\n"
          "<svg xmlns='http://www.w3.org/2000/svg' viewBox='-100 -100 200 200'>"
          "<defs><linearGradient id='hair'><stop stop-color='#7a4127'/></linearGradient></defs>"
          "<g id='Back'><rect x='-80' y='-80' width='160' height='160' fill='#341711'/></g>"
          "<g id='Front'><lock spine='-60 -90 10, 0 -40 60, 40 80 0'/></g></svg>");
    const Bake::Report report = BakeInto();
    ASSERT_THAT(report.Errors, IsEmpty());
    for (const char* sprite : {"Image_HairB_3", "Image_HairB_4", "Image_3_Front", "Image_4_Front"}) {
        EXPECT_FALSE(Read(std::string("loose/") + sprite + ".png").empty()) << sprite;
    }
    // The record must point to the picture of its own variant, not to that of the drawing or of
    // the other variant.
    const Json front = JsonOf(Read("loose/Image_3_Front.sprite"));
    EXPECT_EQ(front.at("texture"), "Image_3_Front");
}

TEST_F(BakeTest, TheSameSourcesGiveTheSameBytes) {
    ASSERT_THAT(BakeInto("first").Errors, IsEmpty());
    ASSERT_THAT(BakeInto("second").Errors, IsEmpty());
    const auto first = FilesBelow(Output("first"));
    // Two empty folders would also be equal, so this makes sure that there is something to
    // compare.
    ASSERT_GT(first.size(), 20u);
    // Covers every file below the output folder, the package included. Comparing to a bool keeps a
    // failure from printing the whole content of both maps.
    EXPECT_TRUE(first == FilesBelow(Output("second")));
}

TEST_F(BakeTest, RedoesOnlyWhatChanged) {
    ASSERT_THAT(BakeInto().Errors, IsEmpty());
    std::map<std::string, std::filesystem::file_time_type> times;
    // Folders are recorded along with files. A folder's time changes when an entry is added or
    // removed in it, so a temporary file would show as well.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Output())) {
        times[entry.path().string()] = entry.last_write_time();
    }
    // Far enough apart that a rewrite shows in the file times.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));

    const Bake::Report again = BakeInto();
    EXPECT_THAT(again.Errors, IsEmpty());
    EXPECT_THAT(again.Written, IsEmpty());
    EXPECT_EQ(again.Rendered, 0u);
    EXPECT_FALSE(again.PackageBuilt);
    // A file that is new since the first bake fails too, because times.at throws for a path it
    // does not know.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Output())) {
        EXPECT_EQ(entry.last_write_time(), times.at(entry.path().string())) << entry.path() << " was touched";
    }

    // A drawing that changes is drawn again, and nothing else; a source that goes takes its outputs with it.
    Write("art/ui/Card.svg",
          "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 60'>"
          "<rect width='100' height='50' rx='12' fill='#ffeede'/></svg>");
    Remove("templates/Brush.yaml");
    const Bake::Report changed = BakeInto();
    EXPECT_THAT(changed.Errors, IsEmpty());
    // Only the picture differs. The sprite record beside it comes out the same, so it is not
    // written again.
    EXPECT_THAT(changed.Written, ElementsAre("loose/Image_Card.png"));
    EXPECT_EQ(changed.Rendered, 1u);
    // The clip and the controller that the brush used have sources of their own and therefore
    // stay.
    EXPECT_THAT(changed.Removed, ElementsAre("loose/Brush.template"));
    // A changed picture and a missing template both alter what goes into the package, so it has to
    // be built again.
    EXPECT_TRUE(changed.PackageBuilt);
}

TEST_F(BakeTest, OutputFoldersShareTheRenderCache) {
    // Lies beside the output folders and not in one of them, so both bakes can use it.
    Options.CacheDir = Dir.Path() / "cache";
    // The cache is empty at first, so all five pictures are rendered here and stored for the
    // second bake.
    EXPECT_EQ(BakeInto("first").Rendered, 5u);
    const Bake::Report second = BakeInto("second");
    // The second folder is new and holds nothing to reuse, so a count of zero means that the
    // pictures came from the cache.
    EXPECT_EQ(second.Rendered, 0u);
    EXPECT_EQ(Read("loose/Image_Face_Skin.png", "first"), Read("loose/Image_Face_Skin.png", "second"));
}

TEST_F(BakeTest, AMissingFontIsOneLineThatNamesIt) {
    const std::optional<Engine::Path> quicksand =
        Bake::FindFont(Bake::SystemFonts()[0], Bake::DefaultFontFolders(), true);
    // Has to stop the test, since the optional is dereferenced below.
    ASSERT_TRUE(quicksand) << "the tests need fonts-quicksand";
    std::filesystem::create_directories(Dir.Path() / "fonts");
    std::filesystem::copy_file(*quicksand, Dir.Path() / "fonts" / "Quicksand-Bold.ttf");
    // Replaces the folders to search with one that has only Quicksand in it, so the other font
    // cannot be found there.
    Options.FontFolders = {Dir.Path() / "fonts"};
    // With this left on, a font installed on the machine could still turn up and the expected
    // error would not come.
    Options.AskFontconfig = false;

    const Bake::Report report = BakeInto();
    EXPECT_THAT(report.Errors, ElementsAre("the font WenQuanYi Micro Hei is missing: install the package "
                                           "fonts-wqy-microhei (it gives wqy-microhei.ttc)"));
    // One missing font does not hold back the other: Quicksand is written although the bake
    // reports an error.
    EXPECT_EQ(Read("loose/Quicksand-Bold.ttf"), Engine::Files::Read(*quicksand));
}

TEST(PanelRegistryTest, ListsThePanelsThatDeclareALayer) {
    // This test has no fixture whose constructor would register the types, so it does that itself.
    RegisterBakeTypes();
    const std::string home = "Testing.BakeTypes.HomePanel", shop = "Testing.BakeTypes.ShopPanel";
    // ShopPanel has two templates, and the one whose address equals the last part of the type's
    // name is taken. HomePanel has a single one, which may have any name, here UIHome.
    EXPECT_EQ(Bake::MakePanelRegistry("Testing.BakeTypes.PanelBase",
                                      {{home, {"UIHome"}}, {shop, {"ShopPanel", "ShopPanelWide"}}}),
              Json::parse(R"({"AllPanelInfo": [
                  {"AssemblyName": "Testing.BakeTypes.HomePanel", "Path": "UIHome", "UILayer": "Middle"},
                  {"AssemblyName": "Testing.BakeTypes.ShopPanel", "Path": "ShopPanel", "UILayer": "High"}]})"))
        << "of several templates, the one named as the type";
    // A base type that is not known gives an empty list and no error.
    EXPECT_EQ(Bake::MakePanelRegistry("Nowhere.PanelBase", {}), Json::parse(R"({"AllPanelInfo": []})"));

    const struct {
        const char* What;
        // From the name of a panel type to the addresses of the templates that have it on their
        // root.
        std::map<std::string, std::vector<std::string>> Templates;
        const char* Error;
    } cases[] = {
        {"a panel without a template",
         {{shop, {"ShopPanel"}}},
         "the panel Testing.BakeTypes.HomePanel has no template"},
        {"a panel on several templates, none named as it",
         {{home, {"A", "B"}}, {shop, {"ShopPanel"}}},
         "the panel Testing.BakeTypes.HomePanel is on the roots of several templates (A, B)"},
    };
    for (const auto& c : cases) {
        try {
            Bake::MakePanelRegistry("Testing.BakeTypes.PanelBase", c.Templates);
            // Reached only when nothing was thrown. An exception of another type is not caught
            // here and fails the test by itself.
            ADD_FAILURE() << c.What << " was accepted";
        } catch (const Engine::Error& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.Error)) << c.What;
        }
    }
}

}  // namespace
}  // namespace Testing
