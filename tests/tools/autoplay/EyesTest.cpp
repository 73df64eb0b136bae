/*
 * Builds small UI scenes and checks what the player's view of the screen finds in them: buttons by
 * path or label, the picture an object shows, and a point where a touch gets through. The fixture
 * makes one clickable button; each test hides, covers or labels it, or adds a sprite in the world,
 * runs a frame with Step and then asks a fresh Eyes. Lookups yield an empty optional when nothing
 * can be touched, so the tests assert a target before they use its point. One test goes the whole
 * way, from the found point through the hand to the click count.
 */
#include <functional>
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "autoplay/Eyes.h"
#include "autoplay/Hand.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/PixelTexture.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"

namespace {

using Autoplay::Eyes;
using Engine::Rect;
using Engine::SceneObject;
using Engine::Vec2;

class EyesTest : public Testing::UiTest {
public:
    /// A panel with a button over (100, 100) to (300, 200) that counts its clicks.
    EyesTest()
        : Panel(AddRect("UIGame", {0, 0, 720, 1280})),
          Bar(AddRect("Btn_", {0, 0, 720, 1280}, Panel)),
          Next(AddRect("Next", {100, 100, 200, 100}, Bar)) {
        // The graphic is what a touch lands on; the button component added next only turns the
        // touch into a click.
        Next.AddComponent<Engine::Graphic>();
        Next.AddComponent<Engine::Button>().OnClick.Connect([this] { ++Clicks; });
        Step();
    }

    /// A graphic that takes touches, on top of everything drawn so far.
    SceneObject& Cover(Rect area) {
        SceneObject& cover = AddRect("Cover", area);
        cover.AddComponent<Engine::Graphic>();
        return cover;
    }

    /// A white square sprite `size` world units across, seen by an orthographic camera at the origin that shows
    /// 6.4 units up and down from the centre: 100 screen pixels a unit on the 720×1280 screen.
    static SceneObject& AddSprite(Engine::Vec3 position, float size) {
        // The camera is made on the first call only, so further sprites in one test are seen
        // through the same one.
        if (!Engine::Camera::Main()) {
            SceneObject& eye = SceneObject::Create("Main Camera");
            eye.SetTag("MainCamera");
            eye.GetTransform().SetPosition({0, 0, -10});
            auto& camera = eye.AddComponent<Engine::Camera>();
            camera.SetProjection(Engine::Projection::Orthographic);
            // Half the height in world units: 1280 pixels over 12.8 units gives 100 pixels a unit.
            camera.SetOrthographicSize(6.4f);
        }
        SceneObject& object = SceneObject::Create("Tool");
        object.GetTransform().SetPosition(position);
        auto texture = std::make_shared<Engine::PixelTexture>(
            Engine::Vec2i{4, 4}, std::vector<Engine::Color32>(16, Engine::Color32{255, 255, 255, 255}));
        // The last argument is pixels per unit: 4 texture pixels at 4 / size a unit come out
        // `size` units wide, so size 2 means 2 pixels a unit.
        object.AddComponent<Engine::SpriteRenderer>().SetSprite(
            std::make_shared<Engine::Sprite>(texture, Rect{0, 0, 4, 4}, Vec2(0.5f), 4 / size));
        return object;
    }

    // Keep these three in this order: members are initialised as declared, and the constructor
    // passes Panel as Bar's parent and Bar as Next's.
    SceneObject& Panel;
    SceneObject& Bar;
    SceneObject& Next;
    int Clicks = 0;
};

TEST_F(EyesTest, AButtonIsFoundByTheEndOfItsPathWithAPointThatReachesIt) {
    const Eyes screen;
    const std::optional<Autoplay::Target> next = screen.Button("Btn_/Next");
    ASSERT_TRUE(next);
    EXPECT_EQ(next->Object.Get(), &Next);
    EXPECT_EQ(next->Point, Vec2(200, 150)) << "the centre, when nothing covers it";
    EXPECT_TRUE(Eyes::Reaches(next->Point, Next));
    // A longer ending of the path, from the panel down, finds the same button.
    EXPECT_EQ(screen.Button("UIGame/Btn_/Next")->Object.Get(), &Next);
    // Only whole names match.
    EXPECT_FALSE(screen.Button("tn_/Next"));
    EXPECT_FALSE(screen.Button("Btn_/Nex"));
}

// One way to take the button out of reach. What becomes part of the test's name, so it must be
// unique and hold only letters and digits.
struct Hiding {
    std::string What;
    std::function<void(EyesTest&)> Change;
};

class HiddenButtonTest : public EyesTest, public testing::WithParamInterface<Hiding> {};

TEST_P(HiddenButtonTest, IsNotSeenAsAButton) {
    // The fixture's constructor has already shown the button for a frame, so the change acts on a
    // button that was in reach before.
    GetParam().Change(*this);
    Step();
    const Eyes screen;
    EXPECT_FALSE(screen.Button("Btn_/Next"));
    // Next is the fixture's only button, so the whole list has to be empty, not just the lookup by
    // path.
    EXPECT_THAT(screen.Buttons(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HiddenButtonTest,
    testing::Values(
        Hiding{"Hidden", [](EyesTest& t) { t.Next.SetActive(false); }},
        Hiding{"UnderAHiddenParent", [](EyesTest& t) { t.Bar.SetActive(false); }},
        Hiding{"NotInteractable", [](EyesTest& t) { t.Next.GetComponent<Engine::Button>()->SetInteractable(false); }},
        Hiding{"FadedOut", [](EyesTest& t) { t.Panel.AddComponent<Engine::CanvasGroup>().SetAlpha(0); }},
        Hiding{"InAGroupThatTakesNoInput",
               [](EyesTest& t) { t.Panel.AddComponent<Engine::CanvasGroup>().SetInteractable(false); }},
        Hiding{"OffScreen",
               [](EyesTest& t) {
                   dynamic_cast<Engine::RectTransform&>(t.Next.GetTransform()).SetAnchoredPosition({-400, 100});
               }},
        Hiding{"CoveredWhole",
               [](EyesTest& t) {
                   // The button itself stays active and interactable here; only the touch is taken
                   // from it.
                   t.Cover({0, 0, 720, 1280});
               }}),
    [](const testing::TestParamInfo<Hiding>& info) { return info.param.What; });

TEST_F(EyesTest, APartlyCoveredButtonIsTappedWhereItShows) {
    // The button spans x 100 to 300, so this leaves a strip 50 pixels wide and hides the centre at
    // x 200, where an uncovered button is tapped.
    Cover({0, 0, 250, 1280});
    Step();
    const Eyes screen;
    const std::optional<Autoplay::Target> next = screen.Button("Btn_/Next");
    ASSERT_TRUE(next);
    EXPECT_GE(next->Point.x, 250) << "left of 250 the cover takes the touch";
    EXPECT_TRUE(Eyes::Reaches(next->Point, Next));
    EXPECT_TRUE(Eyes::IsCovered({200, 150}));
}

TEST_F(EyesTest, AButtonIsFoundByItsLabel) {
    SceneObject& caption = AddRect("Caption", {0, 0, 200, 100}, Next);
    caption.AddComponent<Engine::Label>().SetText("Next");
    // The caption fills the button's 200 by 100 area. Taking no touches, it leaves the button's
    // own graphic as what a touch reaches.
    caption.GetComponent<Engine::Label>()->SetRaycastTarget(false);
    Step();
    const Eyes screen;
    // The caption reads "Next", so the search by label ignores case, while Text gives the caption
    // as written.
    EXPECT_EQ(screen.ButtonLabelled("next")->Object.Get(), &Next);
    EXPECT_EQ(screen.Text("Btn_/Next"), "Next");
    EXPECT_FALSE(screen.ButtonLabelled("Back"));
}

TEST_F(EyesTest, ThePictureThatAnImageOrASpriteShowsIsKnownByItsAddress) {
    SceneObject& icon = AddRect("Img_Icon", {100, 100, 60, 60}, Next);
    Engine::Image& image = icon.AddComponent<Engine::Image>();
    auto texture = std::make_shared<Engine::PixelTexture>(2, 2);
    auto picture = std::make_shared<Engine::Sprite>(texture, Rect{0, 0, 2, 2}, Vec2(0.5f), 100);
    // The sprite's own name is what PictureOf reports, not the name of the object that shows it,
    // Img_Icon.
    picture->SetName("Image_U1_Hair_3");
    image.SetSprite(picture);
    SceneObject& tool = AddSprite({1, 2, 0}, 2);
    tool.GetComponent<Engine::SpriteRenderer>()->GetSprite()->SetName("Image_Brush");
    Step();
    EXPECT_EQ(Eyes::PictureOf(icon), "Image_U1_Hair_3");
    EXPECT_EQ(Eyes::PictureOf(tool), "Image_Brush");
    EXPECT_EQ(Eyes::PictureOf(Bar), std::nullopt) << "shows nothing";
    // Only the component is switched off; the object stays active and keeps its sprite.
    image.SetEnabled(false);
    EXPECT_EQ(Eyes::PictureOf(icon), std::nullopt) << "a hidden image shows nothing";
}

TEST_F(EyesTest, TheHandsTapClicksTheButtonOnce) {
    const std::optional<Autoplay::Target> next = Eyes().Button("Btn_/Next");
    ASSERT_TRUE(next);
    Autoplay::Hand hand;
    hand.Play(Autoplay::Gesture::Tap(next->Point));
    while (hand.IsBusy()) {
        // The hand moves before the scene's frame, so that each frame handles the touch the hand
        // has just set.
        hand.Step();
        Step();
    }
    // One more frame with the hand idle, so that a late or second click would be counted too.
    Step();
    EXPECT_EQ(Clicks, 1);
}

TEST_F(EyesTest, AWorldObjectIsSeenThroughTheCameraAndTouchedWhereNoUiCoversIt) {
    SceneObject& tool = AddSprite({1, 2, 0}, 2);
    Step();
    {
        const Eyes screen;
        const std::optional<Rect> area = screen.ScreenRect(tool);
        ASSERT_TRUE(area);
        // Centre (360 + 100, 640 + 200), 200 pixels across.
        EXPECT_NEAR(area->x, 360, 0.5f);
        EXPECT_NEAR(area->y, 740, 0.5f);
        EXPECT_NEAR(area->width, 200, 0.5f);
        EXPECT_NEAR(area->height, 200, 0.5f);
        const std::optional<Autoplay::Target> target = screen.WorldTarget(tool);
        ASSERT_TRUE(target);
        EXPECT_EQ(target->Point, Vec2(460, 840));
    }
    // A panel over its middle: the touch goes where it still shows.
    Cover({400, 780, 120, 120});
    Step();
    {
        // A new look after the cover was added and a frame has run; the earlier target was the
        // centre, which is now covered.
        const std::optional<Autoplay::Target> target = Eyes().WorldTarget(tool);
        ASSERT_TRUE(target);
        EXPECT_FALSE(Eyes::IsCovered(target->Point));
        // The sprite spans 360 to 560 by 740 to 940 and the cover 400 to 520 by 780 to 900, so
        // only a rim 40 pixels wide is left to touch.
        EXPECT_TRUE(Rect(360, 740, 200, 200).Contains(target->Point));
    }
    // This one spans 300 to 700 by 700 to 1100, past the sprite on every side, so no rim remains.
    Cover({300, 700, 400, 400});
    Step();
    EXPECT_FALSE(Eyes().WorldTarget(tool)) << "covered whole";
}

}  // namespace
