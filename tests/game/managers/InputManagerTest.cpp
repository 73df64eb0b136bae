#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiTest.h"
#include "game/managers/InputManager.h"
#include "loader/Init.h"

namespace Testing {
namespace {

using Code::InputManager;
using Engine::Vec2;

class InputManagerTest : public UiTest {
protected:
    InputManagerTest() {
        Engine::SceneObject::Create("Boot").AddComponent<Core::Init>();
        InputManager::Instance().Init();
        // A bar of UI along the bottom of the screen.
        AddGraphic("Bar", {0, 0, 720, 100});
    }

    static const InputManager& Finger() { return InputManager::Instance(); }
};

TEST_F(InputManagerTest, AFingerOverTheUiIsNoTouchButItsMovesCount) {
    Press({300, 50});
    EXPECT_FALSE(Finger().IsTouch());
    EXPECT_EQ(Finger().TouchPosition(), Vec2(0));
    MoveTo({300, 80});
    EXPECT_FALSE(Finger().IsTouch());
    EXPECT_TRUE(Finger().IsMove());
    EXPECT_EQ(Finger().DeltaPosition(), Vec2(0));

    // Off the UI the same finger touches.
    MoveTo({300, 400});
    EXPECT_TRUE(Finger().IsTouch());
    EXPECT_EQ(Finger().TouchPosition(), Vec2(300, 400));
    EXPECT_EQ(Finger().DeltaPosition(), Vec2(0, 320));
}

TEST_F(InputManagerTest, ARestingFingerTouchesWithoutMoving) {
    Press({300, 600});
    EXPECT_TRUE(Finger().IsTouch());
    EXPECT_FALSE(Finger().IsMove());
    Step(5);
    EXPECT_TRUE(Finger().IsTouch());
    EXPECT_FALSE(Finger().IsMove());
    EXPECT_EQ(Finger().TouchPosition(), Vec2(300, 600));

    // A tremble of a tenth of a pixel is still rest; a fifth and a bit is a move.
    MoveTo({300.1f, 600});
    EXPECT_FALSE(Finger().IsMove());
    MoveTo({300.1f, 600.25f});
    EXPECT_TRUE(Finger().IsMove());
}

TEST_F(InputManagerTest, InTheFrameInWhichTheFingerLiftsNothingTouches) {
    Press({300, 600});
    Release({340, 600});
    EXPECT_FALSE(Finger().IsTouch());
    EXPECT_EQ(Finger().TouchPosition(), Vec2(0));
    EXPECT_EQ(Finger().DeltaPosition(), Vec2(0));
    EXPECT_TRUE(Finger().IsMove());

    Step();
    EXPECT_FALSE(Finger().IsTouch());
    EXPECT_FALSE(Finger().IsMove());
}

TEST_F(InputManagerTest, OnlyTheFirstFingerCounts) {
    Press({300, 600}, 0);
    Press({500, 50}, 1);  // over the UI
    EXPECT_TRUE(Finger().IsTouch());
    MoveTo({520, 700}, 1);
    EXPECT_FALSE(Finger().IsMove());
    EXPECT_EQ(Finger().TouchPosition(), Vec2(300, 600));

    // Once the first lifts, the other is the first.
    Release({300, 600}, 0);
    Step();
    EXPECT_TRUE(Finger().IsTouch());
    EXPECT_EQ(Finger().TouchPosition(), Vec2(520, 700));
}

}  // namespace
}  // namespace Testing
