/*
 * Builds small trees under one box of 400 by 300, runs a step so that layout takes place, and
 * compares the resulting world rectangles with sums worked out by hand. After a change of layout
 * settings the tests run another step before they read rectangles. Children are laid out from the
 * top while world y points up, so many expected y values are counted down from 300.
 */
#include "UiTest.h"
#include "engine/graphics/PixelTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"

namespace {

using Engine::LayoutElement;
using Engine::LayoutGroup;
using Engine::Rect;
using Engine::SceneObject;
using Engine::Vec2;

class LayoutTest : public Testing::UiTest {
protected:
    /// 400 × 300, its bottom-left corner at the screen's.
    SceneObject& Box = AddRect("Box", {0, 0, 400, 300});

    // Starts at 10 by 10, so a size that matches the preferred one must have come from a layout.
    // Without a parent the item goes into Box.
    LayoutElement& Item(const std::string& name, Vec2 preferred, SceneObject* parent = nullptr) {
        auto& element = AddRect(name, {0, 0, 10, 10}, parent ? *parent : Box).AddComponent<LayoutElement>();
        element.SetPreferredWidth(preferred.x);
        element.SetPreferredHeight(preferred.y);
        return element;
    }

    static Rect WorldOf(const Engine::Component& component) { return RectOf(component.GetObject()).WorldRect(); }
};

TEST_F(LayoutTest, HorizontalGroupPlacesAndSizesItsRow) {
    auto& group = Box.AddComponent<Engine::HorizontalLayoutGroup>();
    // Left, right, top, bottom. The row starts 5 below the box's top, at 295, so A with height 40
    // sits at y = 255 and C with 60 at 235.
    group.SetPadding({10, 20, 5, 15});
    group.SetSpacing(10);
    group.SetChildForceExpand(false, false);
    LayoutElement& a = Item("A", {50, 40});
    LayoutElement& b = Item("B", {80, 40});
    LayoutElement& c = Item("C", {30, 60});
    Step();

    EXPECT_EQ(WorldOf(a), (Rect{10, 255, 50, 40}));
    EXPECT_EQ(WorldOf(b), (Rect{70, 255, 80, 40}));
    EXPECT_EQ(WorldOf(c), (Rect{160, 235, 30, 60}));
    EXPECT_EQ(group.PreferredWidth(), 10 + 50 + 10 + 80 + 10 + 30 + 20);
    EXPECT_EQ(group.PreferredHeight(), 60 + 5 + 15);

    // Centred, the row and each child in its cell sit in the middle of the space that is left.
    group.SetChildAlignment(LayoutGroup::Alignment::MiddleCenter);
    Step();
    EXPECT_FLOAT_EQ(WorldOf(a).x, 10 + (400 - 210) / 2.0f);
    // The 60 is the padding of 20 plus A's own height of 40; half of the remaining 240 lies above
    // A, which puts it at 135.
    EXPECT_FLOAT_EQ(WorldOf(a).y, 300 - (5 + (300 - 60.0f) / 2) - 40);

    // Reversed, the last child comes first.
    group.SetChildAlignment(LayoutGroup::Alignment::UpperLeft);
    group.SetReverseArrangement(true);
    Step();
    EXPECT_EQ(WorldOf(c).x, 10);
    EXPECT_EQ(WorldOf(a).x, 10 + 30 + 10 + 80 + 10);
}

TEST_F(LayoutTest, SpareAndMissingSpaceIsSharedOut) {
    auto& group = Box.AddComponent<Engine::HorizontalLayoutGroup>();
    group.SetChildForceExpand(false, false);
    LayoutElement& a = Item("A", {50, 40});
    LayoutElement& b = Item("B", {50, 40});
    a.SetFlexibleWidth(0);
    b.SetFlexibleWidth(3);
    Step();
    EXPECT_FLOAT_EQ(WorldOf(a).width, 50);
    EXPECT_FLOAT_EQ(WorldOf(b).width, 50 + 300);

    // Force expand makes every child at least flexible 1.
    group.SetChildForceExpand(true, false);
    Step();
    // Flexible 0 is raised to 1 and 3 stays, so the shares of the spare 300 are 75 and 225.
    EXPECT_FLOAT_EQ(WorldOf(a).width, 50 + 300 * (1 / 4.0f));
    EXPECT_FLOAT_EQ(WorldOf(b).width, 50 + 300 * (3 / 4.0f));

    // Too little room: each child goes from its preferred size towards its minimum alike.
    a.SetFlexibleWidth(-1);
    b.SetFlexibleWidth(-1);
    a.SetMinWidth(20);
    b.SetMinWidth(20);
    a.SetPreferredWidth(100);
    b.SetPreferredWidth(100);
    // The two want 200 and can shrink to 40. A width of 140 leaves 100 of the 160 in between, so
    // each gets 20 + 0.625 * 80 = 70.
    RectOf(Box).SetSizeDelta({140, 300});
    Step();
    EXPECT_FLOAT_EQ(WorldOf(a).width, 70);
    EXPECT_FLOAT_EQ(WorldOf(b).x, 70);
}

TEST_F(LayoutTest, ChildrenWithoutControlledSizeKeepTheirOwn) {
    auto& group = Box.AddComponent<Engine::HorizontalLayoutGroup>();
    // The group now only moves its children: B starts at 30 + 5 and hangs from the top with its
    // own height of 25.
    group.SetControlChildSize(false, false);
    group.SetChildForceExpand(false, false);
    group.SetSpacing(5);
    auto& a = AddRect("A", {0, 0, 30, 20}, Box);
    auto& b = AddRect("B", {0, 0, 40, 25}, Box);
    Step();
    EXPECT_EQ(RectOf(a).WorldRect(), (Rect{0, 280, 30, 20}));
    EXPECT_EQ(RectOf(b).WorldRect(), (Rect{35, 275, 40, 25}));
}

TEST_F(LayoutTest, HiddenAndIgnoringChildrenAreLeftOut) {
    auto& group = Box.AddComponent<Engine::VerticalLayoutGroup>();
    group.SetChildForceExpand(false, false);
    LayoutElement& a = Item("A", {50, 40});
    LayoutElement& hidden = Item("Hidden", {50, 40});
    LayoutElement& free = Item("Free", {50, 40});
    LayoutElement& b = Item("B", {50, 40});
    hidden.GetObject().SetActive(false);
    free.SetIgnoreLayout(true);
    // Left alone by the group, it keeps this place and its 10 by 10, though it prefers 50 by 40. B
    // follows A directly.
    RectOf(free.GetObject()).SetAnchoredPosition({300, 10});
    Step();
    EXPECT_EQ(WorldOf(a).y, 260);
    EXPECT_EQ(WorldOf(b).y, 220);
    EXPECT_EQ(WorldOf(free), (Rect{300, 10, 10, 10}));
}

TEST_F(LayoutTest, ContentSizeFitterGrowsAListToItsItems) {
    SceneObject& content = AddRect("Content", {0, 0, 0, 0}, Box);
    auto& rect = RectOf(content);
    rect.SetAnchors({0, 1}, {1, 1});
    // Anchored and pivoted at the top edge, the list grows downwards: its height of 10 + 100 + 5 +
    // 50 + 5 + 70 + 10 = 250 puts its bottom at 50.
    rect.SetPivot({0.5f, 1});
    rect.SetAnchoredPosition({0, 0});
    auto& list = content.AddComponent<Engine::VerticalLayoutGroup>();
    list.SetPadding({0, 0, 10, 10});
    list.SetSpacing(5);
    list.SetChildForceExpand(true, false);
    content.AddComponent<Engine::ContentSizeFitter>().SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    LayoutElement& a = Item("A", {50, 100}, &content);
    LayoutElement& b = Item("B", {50, 50}, &content);
    LayoutElement& c = Item("C", {50, 70}, &content);
    Step();

    EXPECT_EQ(rect.WorldRect(), (Rect{0, 300 - 250, 400, 250}));
    EXPECT_EQ(WorldOf(a), (Rect{0, 300 - 110, 400, 100}));
    EXPECT_EQ(WorldOf(b), (Rect{0, 300 - 165, 400, 50}));
    EXPECT_EQ(WorldOf(c), (Rect{0, 300 - 240, 400, 70}));

    c.GetObject().SetActive(false);
    Step();
    // The hidden item takes its spacing with it, so the height is 175.
    EXPECT_EQ(rect.Size().y, 10 + 100 + 5 + 50 + 10);
}

TEST_F(LayoutTest, GridFillsCellsFromItsStartCorner) {
    auto& grid = Box.AddComponent<Engine::GridLayoutGroup>();
    grid.SetCellSize({100, 50});
    grid.SetSpacing({10, 10});
    grid.SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(3);
    std::vector<SceneObject*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(&AddRect("Cell" + std::to_string(i), {0, 0, 1, 1}, Box));
    Step();

    EXPECT_EQ(RectOf(*cells[0]).WorldRect(), (Rect{0, 250, 100, 50}));
    // Cell 4 is in the second column of the second row: x = 100 + 10, y = 300 - 60 - 50.
    EXPECT_EQ(RectOf(*cells[4]).WorldRect(), (Rect{110, 190, 100, 50}));
    EXPECT_EQ(RectOf(*cells[6]).WorldRect(), (Rect{0, 130, 100, 50}));
    EXPECT_EQ(grid.PreferredWidth(), 320);
    EXPECT_EQ(grid.PreferredHeight(), 170);

    grid.SetStartCorner(Engine::GridLayoutGroup::Corner::LowerRight);
    Step();
    // The corner belongs to the block of 320 by 170, not to Box: 320 - 100 = 220, while the box's
    // own corner would give 300.
    EXPECT_EQ(RectOf(*cells[0]).WorldRect(), (Rect{220, 130, 100, 50}));

    grid.SetStartCorner(Engine::GridLayoutGroup::Corner::UpperLeft);
    grid.SetStartAxis(Engine::RectTransform::Axis::Vertical);
    grid.SetConstraint(Engine::GridLayoutGroup::Constraint::FixedRowCount);
    grid.SetConstraintCount(2);
    Step();
    EXPECT_EQ(RectOf(*cells[1]).WorldRect(), (Rect{0, 190, 100, 50}));
    EXPECT_EQ(RectOf(*cells[2]).WorldRect(), (Rect{110, 250, 100, 50}));

    // Without a constraint, as many columns as the width holds.
    grid.SetConstraint(Engine::GridLayoutGroup::Constraint::Flexible);
    grid.SetStartAxis(Engine::RectTransform::Axis::Horizontal);
    // Three columns need 320 and four need 430, so 350 holds three, and the count of 2 set before
    // plays no part.
    RectOf(Box).SetSizeDelta({350, 300});
    Step();
    EXPECT_EQ(RectOf(*cells[3]).WorldRect(), (Rect{0, 190, 100, 50}));
}

TEST_F(LayoutTest, ImageReportsItsSpriteSize) {
    auto texture = std::make_shared<Engine::PixelTexture>(64, 32);
    auto& group = Box.AddComponent<Engine::HorizontalLayoutGroup>();
    group.SetChildForceExpand(false, false);
    auto& image = AddGraphic<Engine::Image>("Icon", {0, 0, 1, 1}, Box);
    image.SetSprite(std::make_shared<Engine::Sprite>(texture, Rect{0, 0, 64, 32}, Vec2(0.5f), 200));
    Step();
    // 200 texels a unit is twice as fine as the canvas's 100.
    EXPECT_EQ(image.Rect().Size(), Vec2(32, 16));

    // Gives the same size as the layout did: 64 * 100 / 200 by 32 * 100 / 200.
    image.SetNativeSize();
    EXPECT_EQ(image.Rect().Size(), Vec2(32, 16));
}

}  // namespace
