/*
 * Checks how anchors, pivot, anchored position and size delta turn into rectangles, both in the
 * world and local to the pivot. The tests hang children on one parent with a known world
 * rectangle, so expected values can be worked out from it. Derived edges are compared with a small
 * tolerance, while offsets and anchors that are read back must match exactly.
 */
#include "UiTest.h"
#include "engine/ui/RectTransform.h"

namespace {

using Engine::Rect;
using Engine::RectTransform;
using Engine::Vec2;

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

class RectTransformTest : public Testing::UiTest {
protected:
    /// Its world rectangle is (100, 200) to (500, 500).
    Engine::SceneObject& Parent = AddRect("Parent", {100, 200, 400, 300});

    // Makes a new child on each call and leaves it under Parent. Siblings do not affect each
    // other's rectangles, so the loops need no clean-up.
    RectTransform& Child(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 sizeDelta) {
        RectTransform& rect = RectOf(Engine::SceneObject::Create<RectTransform>("Child", &Parent));
        rect.SetAnchors(anchorMin, anchorMax);
        rect.SetPivot(pivot);
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta(sizeDelta);
        return rect;
    }
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangle) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Rect world, local;
    };
    // Size is the anchor span times the parent's size plus the size delta; the pivot sits at its
    // share of the anchor span plus the position. For "top bar" the width is 400 - 20 = 380 and
    // the pivot is at (300, 500 - 5), which gives x = 300 - 190 = 110 and y = 495 - 50 = 445. The
    // local rectangle starts at minus pivot times size.
    const Case cases[] = {
        {"corner point", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 60}, {110, 220, 50, 60}, {0, 0, 50, 60}},
        {"centre point",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {100, 50},
         {250, 325, 100, 50},
         {-50, -25, 100, 50}},
        {"top-right point", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {40, 30}, {450, 460, 40, 30}, {-40, -30, 40, 30}},
        {"full stretch", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {100, 200, 400, 300}, {-200, -150, 400, 300}},
        {"stretch with insets",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {-20, -40},
         {110, 220, 380, 260},
         {-190, -130, 380, 260}},
        {"stretch from a corner pivot",
         {0, 0},
         {1, 1},
         {0, 0},
         {10, 10},
         {-20, -20},
         {110, 210, 380, 280},
         {0, 0, 380, 280}},
        {"top bar", {0, 1}, {1, 1}, {.5f, 1}, {0, -5}, {-20, 50}, {110, 445, 380, 50}, {-190, -50, 380, 50}},
        {"uneven anchors",
         {.25f, 0},
         {.75f, .5f},
         {.5f, .5f},
         {0, 0},
         {0, 0},
         {200, 200, 200, 150},
         {-100, -75, 200, 150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& rect = Child(c.anchorMin, c.anchorMax, c.pivot, c.position, c.sizeDelta);
        ExpectRect(rect.WorldRect(), c.world);
        ExpectRect(rect.GetRect(), c.local);
        const auto corners = rect.WorldCorners();
        EXPECT_NEAR(corners[0].x, c.world.x, 1e-3f);
        EXPECT_NEAR(corners[2].y, c.world.y + c.world.height, 1e-3f);
    }
}

TEST_F(RectTransformTest, OffsetsAndSizeSettersKeepTheAnchors) {
    RectTransform& rect = Child({0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0});
    rect.SetOffsetMin({10, 20});
    // Offsets are measured from the anchors, so a negative maximum pulls the top right inwards:
    // 400 - 10 - 30 = 360 wide, 300 - 20 - 40 = 240 high.
    rect.SetOffsetMax({-30, -40});
    ExpectRect(rect.WorldRect(), {110, 220, 360, 240});
    EXPECT_EQ(rect.OffsetMin(), Vec2(10, 20));
    EXPECT_EQ(rect.OffsetMax(), Vec2(-30, -40));

    // The anchors still span 400, so the size delta has to make up the difference. The centre at x
    // = 290 gives a left edge of 290 - 50 = 240.
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    // About the pivot: the centre stays where it was.
    ExpectRect(rect.WorldRect(), {240, 220, 100, 240});
    EXPECT_EQ(rect.AnchorMin(), Vec2(0, 0));
    EXPECT_EQ(rect.AnchorMax(), Vec2(1, 1));
}

TEST_F(RectTransformTest, InsetFromAParentEdge) {
    struct Case {
        RectTransform::Edge edge;
        float inset, size;
        float start, end;
    };
    const Case cases[] = {
        {RectTransform::Edge::Left, 10, 50, 110, 160},
        {RectTransform::Edge::Right, 10, 50, 440, 490},
        {RectTransform::Edge::Bottom, 5, 10, 205, 215},
        {RectTransform::Edge::Top, 20, 40, 440, 480},
    };
    for (const Case& c : cases) {
        // An off-centre pivot shows that the inset is measured to the rectangle's edge and not to
        // its pivot.
        RectTransform& rect = Child({.5f, .5f}, {.5f, .5f}, {.3f, .7f}, {0, 0}, {10, 10});
        rect.SetInsetAndSizeFromParentEdge(c.edge, c.inset, c.size);
        const Rect world = rect.WorldRect();
        const bool horizontal = c.edge == RectTransform::Edge::Left || c.edge == RectTransform::Edge::Right;
        EXPECT_NEAR(horizontal ? world.x : world.y, c.start, 1e-3f);
        EXPECT_NEAR(horizontal ? world.x + world.width : world.y + world.height, c.end, 1e-3f);
    }
}

TEST_F(RectTransformTest, ChildrenFollowWhenTheParentChanges) {
    RectTransform& stretched = Child({0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -20});
    RectTransform& topRight = Child({1, 1}, {1, 1}, {1, 1}, {0, 0}, {10, 10});
    RectTransform& grandchild = RectOf(Engine::SceneObject::Create<RectTransform>("Leaf", &stretched.GetObject()));
    grandchild.SetAnchors({0, 0}, {0, 0});
    grandchild.SetPivot({0, 0});
    // Read before the parent changes, so a result kept from here would show up as a wrong value
    // below.
    ExpectRect(stretched.WorldRect(), {110, 210, 380, 280});

    RectOf(Parent).SetSizeDelta({600, 500});
    ExpectRect(stretched.WorldRect(), {110, 210, 580, 480});
    ExpectRect(topRight.WorldRect(), {690, 690, 10, 10});
    EXPECT_NEAR(grandchild.WorldRect().x, 110, 1e-3f);

    // A new pivot keeps the anchored position, so the rectangle moves.
    RectOf(Parent).SetPivot({.5f, .5f});
    // The pivot point stays at (100, 200) and the rectangle is now centred on it: 100 - 300 = -200
    // and 200 - 250 = -50.
    ExpectRect(RectOf(Parent).WorldRect(), {-200, -50, 600, 500});
    ExpectRect(stretched.WorldRect(), {-190, -40, 580, 480});

    // Scale carries down to the world rectangle.
    RectOf(Parent).SetLocalScale({2, 2, 1});
    EXPECT_NEAR(stretched.WorldRect().width, 1160, 1e-3f);
    // Scaled about (100, 200), the child reaches from x = -480 to 680 and from y = -280 to 680.
    EXPECT_TRUE(stretched.ContainsWorldPoint({100, 100}));
    EXPECT_FALSE(stretched.ContainsWorldPoint({-800, 100}));
}

}  // namespace
