/*
 * Sends simulated fingers and mouse moves through the event system and checks which object gets
 * which events, in what order, and when a press counts as a click. One helper makes a button with
 * its own click counter; a probe component logs events where their order matters. Areas of
 * children are relative to their parent.
 */
#include "UiTest.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventSystem.h"

namespace {

using Engine::Rect;
using Engine::SceneObject;
using Engine::Vec2;

/// Writes down every pointer event that reaches its object.
class Probe final : public Engine::Component,
                    public Engine::IPointerDown,
                    public Engine::IPointerUp,
                    public Engine::IPointerClick,
                    public Engine::IPointerEnter,
                    public Engine::IPointerExit,
                    public Engine::IBeginDrag,
                    public Engine::IDrag,
                    public Engine::IEndDrag {
public:
    void OnPointerDown(Engine::PointerEventData&) override { Events.push_back("down"); }
    void OnPointerUp(Engine::PointerEventData&) override { Events.push_back("up"); }
    void OnPointerClick(Engine::PointerEventData&) override { Events.push_back("click"); }
    void OnPointerEnter(Engine::PointerEventData&) override { Events.push_back("enter"); }
    void OnPointerExit(Engine::PointerEventData&) override { Events.push_back("exit"); }
    void OnBeginDrag(Engine::PointerEventData& data) override {
        Events.push_back("begin");
        // Where the finger was when the drag began, which is not the point of the press.
        BeganAt = data.Position;
    }
    void OnDrag(Engine::PointerEventData& data) override {
        Events.push_back("drag");
        Delta += data.Delta;
    }
    void OnEndDrag(Engine::PointerEventData&) override { Events.push_back("end"); }

    std::vector<std::string> Events;
    Vec2 BeganAt{0}, Delta{0};
};

class EventSystemTest : public Testing::UiTest {
protected:
    struct Counted {
        Engine::Button& Button;
        int Clicks = 0;
    };

    /// A button over (100, 100) to (300, 200) that counts its clicks.
    std::unique_ptr<Counted> MakeButton(const std::string& name, Rect area = {100, 100, 200, 100}) {
        auto& object = AddRect(name, area);
        object.AddComponent<Engine::Graphic>();
        auto counted = std::make_unique<Counted>(Counted{object.AddComponent<Engine::Button>()});
        // The listener keeps a pointer to the counter, so Counted lives on the heap and stays in
        // place when its owner is handed back.
        counted->Button.OnClick.Connect([clicks = &counted->Clicks] { ++*clicks; });
        return counted;
    }
};

TEST_F(EventSystemTest, AButtonClicksOnlyWhenPressedAndReleasedOverItWithoutADrag) {
    struct Case {
        const char* name;
        std::vector<Vec2> path;  // down, moves..., up
        std::function<void(Engine::Button&)> setUp;
        int clicks;
    };
    // The button covers y from 100 to 200, so y = 300 is off it. The wobble strays about 6.4 units
    // and still clicks; the drag goes 40 units, and coming back does not win the click back.
    const Case cases[] = {
        {"tap", {{200, 150}, {200, 150}}, nullptr, 1},
        {"small wobble", {{200, 150}, {205, 154}, {203, 150}}, nullptr, 1},
        {"released outside", {{200, 150}, {200, 300}, {200, 300}}, nullptr, 0},
        {"pressed outside", {{200, 300}, {200, 150}, {200, 150}}, nullptr, 0},
        {"dragged and back", {{200, 150}, {240, 150}, {200, 150}}, nullptr, 0},
        {"not interactable", {{200, 150}, {200, 150}}, [](Engine::Button& b) { b.SetInteractable(false); }, 0},
        {"component disabled", {{200, 150}, {200, 150}}, [](Engine::Button& b) { b.SetEnabled(false); }, 0},
        {"group not interactable",
         {{200, 150}, {200, 150}},
         [](Engine::Button& b) { b.GetObject().AddComponent<Engine::CanvasGroup>().SetInteractable(false); },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto button = MakeButton(c.name);
        // Calling an empty std::function throws, so cases with nullptr skip this.
        if (c.setUp) c.setUp(button->Button);
        Press(c.path.front());
        for (std::size_t i = 1; i + 1 < c.path.size(); ++i) MoveTo(c.path[i]);
        Release(c.path.back());
        EXPECT_EQ(button->Clicks, c.clicks);
        // The cases share one area, so the old button has to go before the next is built, or two
        // would lie on the same spot.
        button->Button.GetObject().Destroy();
        Step();
    }
}

TEST_F(EventSystemTest, TheTopmostGraphicTakesTheEvent) {
    auto below = MakeButton("Below");
    auto above = MakeButton("Above", {150, 100, 200, 100});
    // x from 150 to 300 belongs to both buttons; the one added later lies on top and takes the tap
    // alone.
    Tap({200, 150});
    EXPECT_EQ(below->Clicks, 0);
    EXPECT_EQ(above->Clicks, 1);
    Tap({120, 150});
    EXPECT_EQ(below->Clicks, 1);

    // A graphic that takes no raycasts, or a group that lets pointers through, is seen through.
    above->Button.GetComponent<Engine::Graphic>()->SetRaycastTarget(false);
    Tap({200, 150});
    EXPECT_EQ(below->Clicks, 2);
    above->Button.GetComponent<Engine::Graphic>()->SetRaycastTarget(true);
    above->Button.GetObject().AddComponent<Engine::CanvasGroup>().SetBlocksRaycasts(false);
    Tap({200, 150});
    EXPECT_EQ(below->Clicks, 3);
    EXPECT_EQ(above->Clicks, 1);

    // A canvas sorted higher is over this one, wherever it is in the hierarchy.
    auto& overlay = SceneObject::Create<Engine::RectTransform>("Overlay");
    overlay.AddComponent<Engine::Canvas>().SetSortingOrder(5);
    // It covers the point but handles no clicks, and the tap does not fall through to the button
    // below, whose count stays at 3.
    auto& blocker = AddGraphic("Blocker", {0, 0, 720, 1280}, overlay);
    Step();
    Tap({200, 150});
    EXPECT_EQ(below->Clicks, 3);
    // Hits come front to back. Above is missing, as its group still lets pointers through.
    const auto hits = Engine::EventSystem::RaycastAll({200, 150});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].Graphic.Get(), &blocker);
    EXPECT_EQ(hits[1].Graphic.Get(), below->Button.GetComponent<Engine::Graphic>().Get());
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandler) {
    auto& panel = AddRect("Panel", {0, 0, 400, 400});
    auto& probe = panel.AddComponent<Probe>();
    auto& icon = AddGraphic("Icon", {50, 50, 100, 100}, panel);
    AddRect("Deeper", {0, 0, 50, 50}, icon.GetObject()).AddComponent<Engine::Graphic>();

    // The finger lands on Deeper, which covers (50, 50) to (100, 100). Neither it nor Icon handles
    // events, so they climb to the probe on Panel.
    Tap({70, 70});
    EXPECT_THAT(probe.Events, testing::ElementsAre("enter", "down", "up", "click", "exit"));

    probe.Events.clear();
    // Four steps of (15, 10). The first already passes the threshold, so it gives both begin and
    // drag. The finger leaves Deeper for Icon on the way, yet no exit comes, since both lie within
    // Panel. A drag ends without a click.
    Drag({70, 70}, {130, 110}, 4);
    EXPECT_THAT(probe.Events,
                testing::ElementsAre("enter", "down", "begin", "drag", "drag", "drag", "drag", "up", "end", "exit"));
    // The drag starts once the finger is past the threshold, and its deltas add up to the whole way.
    EXPECT_EQ(probe.BeganAt, Vec2(85, 80));
    EXPECT_EQ(probe.Delta, Vec2(60, 40));
}

TEST_F(EventSystemTest, MasksClipRaycasts) {
    auto& viewport = AddRect("Viewport", {100, 100, 200, 200});
    viewport.AddComponent<Engine::RectMask2D>();
    auto& item = AddGraphic("Item", {100, 100, 300, 50}, viewport);
    // Item spans x from 200 to 500 in the world, but the viewport ends at 300, so 350 misses it.
    EXPECT_EQ(Engine::EventSystem::Raycast({250, 220})->Graphic.Get(), &item);
    EXPECT_FALSE(Engine::EventSystem::Raycast({350, 220}).has_value());
}

TEST_F(EventSystemTest, AnswersWhetherAFingerIsOverTheUi) {
    AddGraphic("Bar", {0, 0, 720, 100});
    Fingers().InjectMouseMove({300, 50});
    Step();
    EXPECT_TRUE(Fingers().IsPointerOverUi(0));
    Press({300, 600}, 1);
    EXPECT_FALSE(Fingers().IsPointerOverUi(1));
    // The answer follows where the finger is now, not where it was pressed.
    MoveTo({300, 60}, 1);
    EXPECT_TRUE(Fingers().IsPointerOverUi(1));
}

TEST_F(EventSystemTest, ACandyButtonPunchesDownWhileHeld) {
    auto button = MakeButton("Candy");
    Engine::Button& b = button->Button;
    Press({200, 150});
    // Ten steps are enough for the change of scale and tint to finish, so the final values can be
    // compared.
    Step(10);
    EXPECT_TRUE(b.IsPressed());
    EXPECT_FLOAT_EQ(b.VisualScale(), 0.95f);
    EXPECT_EQ(b.GetComponent<Engine::Graphic>()->Tint(), b.Colors().Pressed);
    // Its rectangle, and what a finger can hit, stay as they were.
    EXPECT_EQ(b.GetComponent<Engine::Graphic>()->Rect().WorldRect(), (Rect{100, 100, 200, 100}));

    MoveTo({200, 400});
    Step(10);
    EXPECT_FALSE(b.IsPressed());
    EXPECT_FLOAT_EQ(b.VisualScale(), 1);

    // Back over the button, but the way to y = 400 made this a drag, so the release gives no
    // click.
    MoveTo({200, 150});
    Release({200, 150});
    Step(10);
    EXPECT_FLOAT_EQ(b.VisualScale(), 1);
    EXPECT_EQ(b.GetComponent<Engine::Graphic>()->Tint(), b.Colors().Normal);
    EXPECT_EQ(button->Clicks, 0);

    b.SetInteractable(false);
    Step(10);
    EXPECT_EQ(b.GetComponent<Engine::Graphic>()->Tint(), b.Colors().Disabled);
}

}  // namespace
