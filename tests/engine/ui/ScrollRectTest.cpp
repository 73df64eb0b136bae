/*
 * Drives a vertical scroll area with injected touches and wheel turns and checks where its content
 * ends up. The fixture puts content 1000 high into a view 400 high, which leaves 600 units to
 * scroll, and the expected offsets rest on that range. An injected event takes effect in the frame
 * stepped after it, so each assertion reads what that frame left behind.
 */
#include "UiTest.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"

namespace {

using Engine::ScrollRect;
using Engine::Vec2;

class ScrollRectTest : public Testing::UiTest {
protected:
    ScrollRectTest() {
        auto& view = AddRect("View", {100, 100, 300, 400});
        view.AddComponent<Engine::Graphic>();
        view.AddComponent<Engine::RectMask2D>();
        Scroll = &view.AddComponent<ScrollRect>();
        Scroll->SetHorizontal(false);
        auto& content = AddRect("Content", {0, 0, 0, 0}, view);
        Content = &RectOf(content);
        // The content hangs by its top edge from the view's top edge, so y = 0 shows the start of
        // the list and a growing y moves the content up. It is as wide as the view, since its
        // width offset is 0.
        Content->SetAnchors({0, 1}, {1, 1});
        Content->SetPivot({0.5f, 1});
        Content->SetAnchoredPosition({0, 0});
        Content->SetSizeDelta({0, 1000});
        Scroll->SetContent(Content);
        Step();
    }

    float Y() const { return Content->AnchoredPosition().y; }

    ScrollRect* Scroll;
    Engine::RectTransform* Content;
};

TEST_F(ScrollRectTest, ContentFollowsTheFinger) {
    EXPECT_FLOAT_EQ(Scroll->VerticalNormalizedPosition(), 1);
    Drag({250, 200}, {250, 400}, 5, false);
    EXPECT_FLOAT_EQ(Y(), 200);
    EXPECT_TRUE(Scroll->IsDragging());
    // The normalised position runs from 1 at the top to 0 at the bottom, so 200 of 600 gives about
    // 0.667.
    EXPECT_NEAR(Scroll->VerticalNormalizedPosition(), 1 - 200.0f / 600, 1e-5f);
    // Sideways movement is ignored when only vertical scrolling is on.
    MoveTo({350, 400});
    EXPECT_EQ(Content->AnchoredPosition().x, 0);
}

TEST_F(ScrollRectTest, LetGoItGlidesAndSlowsToAStop) {
    Drag({250, 200}, {250, 300}, 10);
    const float releasedAt = Y();
    const float speed = Scroll->Velocity().y;
    EXPECT_GT(speed, 300);
    Step(5);
    EXPECT_GT(Y(), releasedAt);
    StepSeconds(1);
    EXPECT_LT(Scroll->Velocity().y, speed * 0.2f);
    StepSeconds(5);
    EXPECT_EQ(Scroll->Velocity(), Vec2(0));
    const float restedAt = Y();
    Step(10);
    EXPECT_EQ(Y(), restedAt);
    // Resting short of 600 shows that the glide slowed down by itself and was not stopped by the
    // edge.
    EXPECT_LT(restedAt, 600);

    // A touch stops the glide where it is.
    Drag({250, 200}, {250, 250}, 5);
    ASSERT_GT(Scroll->Velocity().y, 0);
    Press({250, 300});
    const float heldAt = Y();
    Step(10);
    EXPECT_EQ(Scroll->Velocity(), Vec2(0));
    EXPECT_EQ(Y(), heldAt);
}

TEST_F(ScrollRectTest, ElasticContentStretchesPastItsEdgeAndSpringsBack) {
    Drag({250, 480}, {250, 280}, 5, false);
    EXPECT_LT(Y(), -10);
    // The finger went down by 200, and past the edge the content follows by less.
    EXPECT_GT(Y(), -200);
    Release({250, 280});
    StepSeconds(1);
    EXPECT_NEAR(Y(), 0, 0.5f);
    EXPECT_EQ(Scroll->Velocity(), Vec2(0));
}

TEST_F(ScrollRectTest, ClampedContentStopsAtItsEdges) {
    Scroll->SetMovement(ScrollRect::MovementType::Clamped);
    Drag({250, 480}, {250, 280}, 5, false);
    EXPECT_EQ(Y(), 0);
    MoveTo({250, 1000});
    MoveTo({250, 2000});
    EXPECT_EQ(Y(), 600);
}

TEST_F(ScrollRectTest, TheWheelScrollsWhatIsUnderTheMouse) {
    Fingers().InjectMouseMove({250, 300});
    Fingers().InjectWheel({0, -1});
    Step();
    EXPECT_EQ(Y(), Scroll->ScrollSensitivity());

    Scroll->SetMovement(ScrollRect::MovementType::Clamped);
    Fingers().InjectWheel({0, -100});
    Step();
    EXPECT_EQ(Y(), 600);

    // The view spans x from 100 to 400, so at 600 the pointer is off it.
    Fingers().InjectMouseMove({600, 300});
    Fingers().InjectWheel({0, 3});
    Step();
    EXPECT_EQ(Y(), 600);
}

TEST_F(ScrollRectTest, NormalisedPositionCanBeSet) {
    std::vector<float> heard;
    Scroll->OnValueChanged.Connect([&heard](Vec2 position) { heard.push_back(position.y); });
    Scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(Y(), 600);
    Scroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_FLOAT_EQ(Y(), 300);
    Step();
    // Two settings before one frame are heard once, with the later value.
    EXPECT_THAT(heard, testing::ElementsAre(testing::FloatEq(0.5f)));
}

TEST_F(ScrollRectTest, AButtonInTheListClicksOnATapButNotOnADrag) {
    // The content's bottom is at 500 - 1000 = -500 on the screen, so the item covers y from 400 to
    // 500 and a press at 450 hits it.
    auto& item = AddRect("Item", {0, 900, 300, 100}, Content->GetObject());
    item.AddComponent<Engine::Graphic>();
    int clicks = 0;
    item.AddComponent<Engine::Button>().OnClick.Connect([&clicks] { ++clicks; });
    Tap({250, 450});
    EXPECT_EQ(clicks, 1);
    Drag({250, 450}, {250, 350}, 5, false);
    EXPECT_FALSE(item.GetComponent<Engine::Button>()->IsPressed());
    EXPECT_LT(Y(), 0);
    Release({250, 350});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
