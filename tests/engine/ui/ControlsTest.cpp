/*
 * Drives toggles, toggle groups and sliders with simulated taps and drags, then checks their
 * state, the order of their change callbacks and the rectangles they move. Callbacks append to a
 * vector owned by the test, and the expectations read that vector as the record of what was
 * reported.
 */
#include "UiTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"

namespace {

using Engine::Rect;
using Engine::SceneObject;
using Engine::Vec2;

class ControlsTest : public Testing::UiTest {
protected:
    /// A toggle over `area` with a check mark, which writes its changes into `changes`.
    Engine::Toggle& MakeToggle(const std::string& name, Rect area, std::vector<std::string>& changes) {
        auto& object = AddRect(name, area);
        object.AddComponent<Engine::Graphic>();
        auto& toggle = object.AddComponent<Engine::Toggle>();
        toggle.SetGraphic(&AddGraphic("Check", {10, 10, 20, 20}, object));
        // The vector is captured by reference and must outlive the toggle's last change. The name
        // is copied, as the argument may be a temporary.
        toggle.OnValueChanged.Connect([&changes, name](bool on) { changes.push_back(name + (on ? " on" : " off")); });
        return toggle;
    }
};

TEST_F(ControlsTest, AToggleFlipsOnTapAndShowsItsGraphicWhenOn) {
    std::vector<std::string> changes;
    Engine::Toggle& toggle = MakeToggle("T", {0, 0, 100, 100}, changes);
    EXPECT_FALSE(toggle.GetGraphic()->IsEnabled());
    Tap({50, 50});
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(toggle.GetGraphic()->IsEnabled());
    Tap({50, 50});
    EXPECT_FALSE(toggle.IsOn());
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_THAT(changes, testing::ElementsAre("T on", "T off"));
    EXPECT_TRUE(toggle.GetGraphic()->IsEnabled());
}

TEST_F(ControlsTest, AToggleGroupKeepsOneOn) {
    std::vector<std::string> changes;
    auto& group = AddRect("Group", {0, 0, 1, 1}).AddComponent<Engine::ToggleGroup>();
    std::vector<Engine::Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        toggles.push_back(&MakeToggle(std::string(1, static_cast<char>('A' + i)), {i * 100.0f, 0, 100, 100}, changes));
        toggles.back()->SetGroup(&group);
    }
    // A is on once this step is over, without a tap, and that change is reported too: "A on" heads
    // the list below.
    Step();
    // A group that keeps one on starts with the first.
    EXPECT_TRUE(toggles[0]->IsOn());

    Tap({150, 50});
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[1]->IsOn());
    // B is already on, so this tap may not switch it off and reports nothing. The tap before it
    // reported the old toggle first: A off, then B on.
    Tap({150, 50});
    EXPECT_TRUE(toggles[1]->IsOn());
    toggles[2]->SetIsOn(true);
    EXPECT_THAT(group.ActiveToggles(), testing::ElementsAre(Engine::Ref<Engine::Toggle>(toggles[2])));
    EXPECT_THAT(changes, testing::ElementsAre("A on", "A off", "B on", "B off", "C on"));

    group.SetAllowSwitchOff(true);
    Tap({250, 50});
    EXPECT_FALSE(group.AnyTogglesOn());

    // Leaving the group frees a toggle from it.
    toggles[0]->SetGroup(nullptr);
    // A is outside the group now and B still inside, so B coming on does not turn A off.
    toggles[0]->SetIsOn(true);
    toggles[1]->SetIsOn(true);
    EXPECT_TRUE(toggles[0]->IsOn());
}

TEST_F(ControlsTest, DraggingASliderSetsItsValue) {
    auto& object = AddRect("Slider", {100, 100, 200, 40});
    object.AddComponent<Engine::Graphic>();
    auto& slider = object.AddComponent<Engine::Slider>();
    auto& fillArea = AddRect("Fill Area", {0, 0, 0, 0}, object);
    RectOf(fillArea).SetAnchors({0, 0}, {1, 1});
    auto& fill = AddRect("Fill", {0, 0, 0, 0}, fillArea);
    // With no size of its own between anchors at 0 and 1, the fill spans its area until the slider
    // narrows it to the value's share.
    RectOf(fill).SetAnchors({0, 0}, {1, 1});
    auto& handle = AddGraphic("Handle", {0, 0, 20, 40}, fillArea);
    RectOf(handle.GetObject()).SetAnchors({0, 0.5f}, {0, 0.5f});
    RectOf(handle.GetObject()).SetPivot({0.5f, 0.5f});
    RectOf(handle.GetObject()).SetAnchoredPosition({0, 0});
    slider.SetFillRect(&RectOf(fill));
    slider.SetHandleRect(&RectOf(handle.GetObject()));
    slider.SetMaxValue(10);
    slider.SetWholeNumbers(true);
    std::vector<float> values;
    slider.OnValueChanged.Connect([&values](float value) { values.push_back(value); });

    // x = 150 is 50 along a track of 200, a quarter of 10.
    Press({150, 120});
    EXPECT_EQ(slider.Value(), 3);  // 2.5 rounds up
    MoveTo({152, 120});
    EXPECT_EQ(slider.Value(), 3);
    MoveTo({260, 120});
    EXPECT_EQ(slider.Value(), 8);
    // Past the end of the track the value stops at the maximum. The move to 152 gave 2.6, again 3,
    // so it adds no entry to the list below.
    MoveTo({400, 120});
    EXPECT_EQ(slider.Value(), 10);
    Release({400, 120});
    EXPECT_THAT(values, testing::ElementsAre(3, 8, 10));
    EXPECT_EQ(RectOf(fill).WorldRect(), (Rect{100, 100, 200, 40}));
    EXPECT_EQ(RectOf(handle.GetObject()).WorldRect().Center(), Vec2(300, 120));

    slider.SetValue(5);
    EXPECT_EQ(RectOf(fill).WorldRect(), (Rect{100, 100, 100, 40}));
    EXPECT_EQ(RectOf(handle.GetObject()).WorldRect().Center(), Vec2(200, 120));

    // Taken by the handle, the value does not jump to the finger.
    Press({205, 120});
    EXPECT_EQ(slider.Value(), 5);
    // The handle is 20 wide around x = 200, so the press at 205 takes it. Moving 40 of 200 units
    // adds 2 to the value.
    MoveTo({245, 120});
    EXPECT_EQ(slider.Value(), 7);
    Release({245, 120});

    slider.SetDirection(Engine::Slider::Direction::RightToLeft);
    // Measured from the right end now: (300 - 140) / 200 of 10 is 8.
    Press({140, 120});
    EXPECT_EQ(slider.Value(), 8);
    Release({140, 120});

    slider.SetInteractable(false);
    Press({280, 120});
    EXPECT_EQ(slider.Value(), 8);
}

TEST_F(ControlsTest, AFilledImageFollowsTheSliderValue) {
    auto& object = AddRect("Bar", {0, 0, 100, 20});
    auto& slider = object.AddComponent<Engine::Slider>();
    auto& fill = AddGraphic<Engine::Image>("Fill", {0, 0, 100, 20}, object);
    fill.SetType(Engine::Image::Type::Filled);
    fill.SetFillMethod(Engine::Image::FillMethod::Horizontal);
    slider.SetFillRect(&fill.Rect());
    // A filled image takes the value as its fill amount, so its rectangle stays 100 wide instead
    // of shrinking to 25.
    slider.SetValue(0.25f);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.25f);
    EXPECT_EQ(fill.Rect().WorldRect(), (Rect{0, 0, 100, 20}));
}

}  // namespace
