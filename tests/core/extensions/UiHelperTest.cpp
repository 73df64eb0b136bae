/*
 * Exercises the extension helpers for grey shading, colour, fill and typed-out text against real
 * scene objects inside the engine fixture. The shading tests build list cells and compare the
 * materials of their graphics before and after a call, so a wrong reach into the subtree shows up
 * as a wrong entry. The text tests start a linear tween, step the game clock to its half-way point
 * and its end, and read the label at both. Objects must be stepped or destroyed through the
 * engine, since tweens and deferred destruction advance only with its frames.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/extensions/ColorExtension.h"
#include "core/extensions/ShaderUtility.h"
#include "core/extensions/TextTweenExtension.h"
#include "core/extensions/UIGraphicExtension.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Core;
using Engine::Color;
using Engine::Graphic;
using Engine::SceneObject;

// The static helpers build objects in the running test scene. A Cell holds references only, so it
// owns nothing and stays usable just as long as its objects live.
class UiHelperTest : public EngineTest {
protected:
    /// A list cell: a button on an image, with a label, an icon, a hidden badge and a bare holder.
    struct Cell {
        SceneObject& Root;
        Engine::Image& Background;
        Engine::Button& Button;
        Engine::Label& Title;
        Engine::RawImage& Icon;
        Engine::Image& Badge;
        SceneObject& Holder;
    };

    static SceneObject& Add(const char* name, SceneObject* parent = nullptr) {
        return SceneObject::Create<Engine::RectTransform>(name, parent);
    }

    // The icon hangs below the holder and not directly below the root, so a call on the holder
    // reaches the icon alone. Braced initialisers run left to right, which puts the image on the
    // root before the button is added.
    static Cell MakeCell() {
        SceneObject& root = Add("Cell");
        SceneObject& badge = Add("Badge", &root);
        badge.SetActive(false);
        SceneObject& holder = Add("Holder", &root);
        return {root,
                root.AddComponent<Engine::Image>(),
                root.AddComponent<Engine::Button>(),
                Add("Title", &root).AddComponent<Engine::Label>(),
                Add("Icon", &holder).AddComponent<Engine::RawImage>(),
                badge.AddComponent<Engine::Image>(),
                holder};
    }

    // The order is background, title, icon, badge, and the matchers in the tests rely on it. A
    // null entry is a graphic on which no material is set.
    static std::vector<std::shared_ptr<Engine::Material>> Materials(const Cell& cell) {
        return {cell.Background.GetMaterial(), cell.Title.GetMaterial(), cell.Icon.GetMaterial(),
                cell.Badge.GetMaterial()};
    }
};

TEST_F(UiHelperTest, GreyingASubtreeSharesOneMaterialAndPassesOverHiddenObjects) {
    const Cell first = MakeCell();
    const Cell second = MakeCell();
    // With a material of its own, the badge shows the difference between being passed over and
    // being cleared: a null badge would look the same after either.
    const auto own = std::make_shared<Engine::Material>(Engine::Shader::Find("UI"));
    first.Badge.SetMaterial(own);

    EXPECT_EQ(&ShaderUtility::Gray(first.Background, true), &first.Background);
    // Starts at the holder of the second cell, so its icon turns grey while its background, which
    // sits above the holder, does not.
    ShaderUtility::Gray(second.Holder.GetTransform(), true);
    const auto grey = first.Background.GetMaterial();
    ASSERT_TRUE(grey);
    EXPECT_EQ(grey->GetShader(), Engine::Shader::Find("UI/Gray"));
    EXPECT_THAT(Materials(first), ::testing::ElementsAre(grey, grey, grey, own)) << "the hidden badge is left alone";
    EXPECT_EQ(second.Icon.GetMaterial(), grey) << "one material for every cell";
    EXPECT_EQ(second.Background.GetMaterial(), nullptr) << "only below the holder";
    EXPECT_TRUE(first.Button.IsEnabled()) << "the component form leaves the button alone";

    // Turning grey off from the root sets the three visible graphics back to null and still passes
    // over the hidden badge.
    ShaderUtility::Gray(first.Root.GetTransform(), false);
    EXPECT_THAT(Materials(first), ::testing::ElementsAre(nullptr, nullptr, nullptr, own));
}

// Two arguments with a Button pick the form that greys the subtree and also switches IsEnabled.
// The badge never had a material here, so after switching back all four entries are null.
TEST_F(UiHelperTest, TheButtonFormAlsoTurnsTheButtonOffAndOn) {
    const Cell cell = MakeCell();
    EXPECT_EQ(&ShaderUtility::Gray(cell.Button, true), &cell.Button);
    EXPECT_FALSE(cell.Button.IsEnabled());
    EXPECT_TRUE(cell.Title.GetMaterial());
    ShaderUtility::Gray(cell.Button, false);
    EXPECT_TRUE(cell.Button.IsEnabled());
    EXPECT_THAT(Materials(cell), ::testing::Each(nullptr));
}

TEST_F(UiHelperTest, NotFullChangesOnlyTheGraphicOnTheObjectItself) {
    const Cell cell = MakeCell();
    ShaderUtility::Gray(cell.Button, true, false);
    EXPECT_TRUE(cell.Button.IsEnabled()) << "three arguments take the component form";
    EXPECT_TRUE(cell.Background.GetMaterial());
    EXPECT_EQ(cell.Title.GetMaterial(), nullptr);
    // The holder carries no graphic and the last argument keeps the call from going deeper, so the
    // icon below it must stay untouched.
    ShaderUtility::Gray(cell.Holder.GetTransform(), true, false);
    EXPECT_EQ(cell.Icon.GetMaterial(), nullptr) << "a node without a graphic is left alone";
}

TEST_F(UiHelperTest, ColoursAndFills) {
    Engine::Image& image = Add("Flash").AddComponent<Engine::Image>();
    // Alpha starts at 0 and the other channels all differ, so a helper that changed more than
    // alpha would be noticed.
    image.SetColor({0.2f, 0.4f, 0.6f, 0});
    EXPECT_EQ(&UIGraphicExtension::ColorAlpha(image, 1), &image);
    EXPECT_EQ(image.GetColor(), (Color{0.2f, 0.4f, 0.6f, 1}));
    UIGraphicExtension::FillAmount(image, 0.25f);
    EXPECT_EQ(image.FillAmount(), 0.25f);

    struct Case {
        const char* Text;
        Color Expected;
    };
    // Two more hex digits give alpha: 80 is 128, and 128 / 255 is about 0.502. Names such as red
    // are read too. Text that cannot be read, including an empty string or five digits, gives
    // black.
    const Case cases[] = {{"#ff0000", {1, 0, 0, 1}}, {"#00ff0080", {0, 1, 0, 128 / 255.0f}},
                          {"red", {1, 0, 0, 1}},     {"not a colour", Color::Black()},
                          {"", Color::Black()},      {"#12345", Color::Black()}};
    for (const Case& c : cases) {
        const Color read = ColorExtension::HtmlStringToColor(c.Text);
        EXPECT_NEAR(glm::distance(glm::vec4(read.r, read.g, read.b, read.a),
                                  glm::vec4(c.Expected.r, c.Expected.g, c.Expected.b, c.Expected.a)),
                    0, 1e-3f)
            << c.Text;
    }
}

// Places are counted over the longer of the two visible texts: eight in ABCDEFGH against six in
// "Hi you". After one of two seconds four places are typed, "Hi y" stands where ABCD was, and EFGH
// remains. Tags take no place.
TEST_F(UiHelperTest, TweenTextTypesOverTheLabelsTextAndEndsWithIt) {
    Engine::Label& label = Add("Speech").AddComponent<Engine::Label>();
    label.SetText("ABCDEFGH");
    const Engine::Tween typing = TextTweenExtension::TweenText(label, "<b>Hi</b> you", 2).SetEase(Engine::Ease::Linear);
    Step();
    EXPECT_EQ(label.Text(), "ABCDEFGH") << "from the text it showed";
    StepSeconds(1);
    EXPECT_EQ(label.Text(), "<b>Hi</b> yEFGH") << "four of eight places typed, the tags whole";
    EXPECT_TRUE(Engine::Tweens::IsTweening(label)) << "the label is its target";
    StepSeconds(1);
    EXPECT_EQ(label.Text(), "<b>Hi</b> you");
    EXPECT_FALSE(typing.IsActive());

    // From an empty label, "<b>" has three places when tags count as characters. Half of the time
    // makes about one and a half, of which one whole character shows.
    label.SetText("");
    const Engine::Tween plain = TextTweenExtension::TweenText(label, "<b>", 1, false).SetEase(Engine::Ease::Linear);
    StepSeconds(0.5f);
    EXPECT_EQ(label.Text(), "<") << "without rich text, tags are characters";
    label.GetObject().Destroy();
    Step();
    EXPECT_FALSE(plain.IsActive()) << "it ends with the label";
    // Runs on past the moment at which the tween would have ended, with its label already gone.
    StepSeconds(1);
}

// Two of the four visible places are typed at half time, and the other two show characters drawn
// from the mode's set. The closing tag is not there yet, so the text has seven characters: three
// of the tag, two typed, two scrambled.
TEST_F(UiHelperTest, TweenTextScramblesWhatIsNotTypedYet) {
    struct Case {
        ScrambleMode Mode;
        std::string Chars;
        std::string Allowed;  // what the two untyped places may show; empty: nothing is scrambled
    };
    // Characters handed in replace the set that the mode stands for, as Numerals with "#" shows.
    // Custom without characters has nothing to draw from.
    const Case cases[] = {
        {ScrambleMode::Numerals, "", "0123456789"},
        {ScrambleMode::Uppercase, "", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
        {ScrambleMode::Lowercase, "", "abcdefghijklmnopqrstuvwxyz"},
        {ScrambleMode::All, "", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"},
        {ScrambleMode::Custom, "*", "*"},
        {ScrambleMode::Numerals, "#", "#"},
        {ScrambleMode::Custom, "", ""},
    };
    for (const Case& c : cases) {
        Engine::Label& label = Add("Speech").AddComponent<Engine::Label>();
        const Engine::Tween typing =
            TextTweenExtension::TweenText(label, "<i>wxyz</i>", 2, true, c.Mode, c.Chars).SetEase(Engine::Ease::Linear);
        StepSeconds(1);
        const std::string& text = label.Text();
        if (c.Allowed.empty()) {
            EXPECT_EQ(text, "<i>wx") << "no characters, no scrambling";
        } else {
            // Asserted and not just expected, because the checks below index places 5 and 6.
            ASSERT_EQ(text.size(), 7u) << text;
            EXPECT_EQ(text.substr(0, 5), "<i>wx") << text;
            EXPECT_NE(c.Allowed.find(text[5]), std::string::npos) << text;
            EXPECT_NE(c.Allowed.find(text[6]), std::string::npos) << text;
        }
        StepSeconds(1);
        EXPECT_EQ(label.Text(), "<i>wxyz</i>") << "ends on the text itself";
        EXPECT_FALSE(typing.IsActive());
        // Each round makes its own label, so the old one goes before the next begins.
        label.GetObject().Destroy();
        Step();
    }
}

}  // namespace
}  // namespace Testing
