/*
 * Checks how injected touch, mouse, key and wheel events turn into state that holds for one frame.
 * Events wait in line until a step runs the input phase, so the tests inject, step and then read.
 * A finger or key goes down or up at most once per frame; its further events wait while those of
 * others go ahead. The left mouse button and finger 0 are two views of the same thing, which is
 * why several tests read both.
 */
#include "engine/base/Enum.h"
#include "engine/base/Service.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace {

using Engine::Key;
using Engine::TouchPhase;
using Engine::Vec2;

class InputTest : public Testing::EngineTest {
protected:
    Engine::Input& In = Engine::Service<Engine::Input>();

    // Expects exactly one touch and returns it. The expectation does not stop the test, so with no
    // touch at all the lookup throws.
    Engine::Touch Only() {
        EXPECT_EQ(In.TouchCount(), 1);
        return In.GetTouch(0);
    }
};

TEST_F(InputTest, TouchGoesFromBeganThroughMovedAndStationaryToEnded) {
    In.InjectTouchDown(0, {100, 200});
    EXPECT_EQ(In.TouchCount(), 0) << "events wait for the next input phase";
    Step();
    EXPECT_EQ(Only().Phase, TouchPhase::Began);
    EXPECT_EQ(Only().Position, Vec2(100, 200));
    EXPECT_EQ(Only().DeltaPosition, Vec2(0, 0));

    In.InjectTouchMove(0, {104, 195});
    In.InjectTouchMove(0, {110, 190});
    Step();
    EXPECT_EQ(Only().Phase, TouchPhase::Moved);
    EXPECT_EQ(Only().Position, Vec2(110, 190));
    // The change runs from last frame's position to the latest one, (110 - 100, 190 - 200),
    // whatever lay between.
    EXPECT_EQ(Only().DeltaPosition, Vec2(10, -10)) << "the moves of one frame add up";

    Step();
    EXPECT_EQ(Only().Phase, TouchPhase::Stationary);
    EXPECT_EQ(Only().DeltaPosition, Vec2(0, 0));

    In.InjectTouchUp(0, {115, 190});
    Step();
    EXPECT_EQ(Only().Phase, TouchPhase::Ended);
    EXPECT_FALSE(Only().IsDown());
    EXPECT_EQ(Only().Position, Vec2(115, 190));
    // The lift brings its own position, so a finger can still move in the frame in which it ends.
    EXPECT_EQ(Only().DeltaPosition, Vec2(5, 0));

    Step();
    // An ended touch is listed for one frame and then dropped, after which its index is out of
    // range.
    EXPECT_EQ(In.TouchCount(), 0);
    EXPECT_THROW(In.GetTouch(0), Engine::Error);
}

TEST_F(InputTest, ChangesWithinOneFrameAreSpreadOverTheFollowingFrames) {
    // A tap quicker than a frame is still seen going down, then up.
    In.InjectTouchDown(3, {10, 10});
    In.InjectTouchMove(3, {20, 10});
    In.InjectTouchUp(3, {30, 10});
    Step();
    EXPECT_EQ(Only().Phase, TouchPhase::Began);
    EXPECT_EQ(Only().Position, Vec2(10, 10));
    Step();
    // The move and the lift are taken together in the second frame: the phase is Ended, not Moved,
    // and the change is 30 - 10.
    EXPECT_EQ(Only().Phase, TouchPhase::Ended);
    EXPECT_EQ(Only().Position, Vec2(30, 10));
    EXPECT_EQ(Only().DeltaPosition, Vec2(20, 0));
    Step();
    EXPECT_EQ(In.TouchCount(), 0);

    // Lifted and put down again within a frame: the finger ends, then begins anew.
    In.InjectTouchDown(3, {10, 10});
    Step();
    In.InjectTouchUp(3, {10, 10});
    In.InjectTouchDown(3, {50, 60});
    Step();
    // The new press has to wait, or the end of the first touch would never be seen.
    EXPECT_EQ(Only().Phase, TouchPhase::Ended);
    Step();
    EXPECT_EQ(Only().Phase, TouchPhase::Began);
    EXPECT_EQ(Only().Position, Vec2(50, 60));

    // Other fingers do not wait for one that does.
    In.InjectTouchUp(3, {50, 60});
    In.InjectTouchDown(3, {0, 0});
    In.InjectTouchDown(4, {1, 1});
    // Finger 3 is down from the step before, so its lift comes now and its new press a frame
    // later, while finger 4 starts at once.
    Step();
    ASSERT_EQ(In.TouchCount(), 2);
    EXPECT_EQ(In.FindTouch(3)->Phase, TouchPhase::Ended);
    EXPECT_EQ(In.FindTouch(4)->Phase, TouchPhase::Began);
}

TEST_F(InputTest, EventsForFingersThatAreNotDownChangeNothing) {
    // No finger is down, so a move, a lift and a cancel have nothing to act on and must not create
    // a touch.
    In.InjectTouchMove(0, {5, 5});
    In.InjectTouchUp(1, {5, 5});
    In.InjectTouchCancel(2);
    Step();
    EXPECT_EQ(In.TouchCount(), 0);

    In.InjectTouchDown(0, {5, 5});
    Step();
    In.InjectTouchCancel(0);
    // The cancel has already finished this finger. The lift after it is ignored: the position
    // stays (5, 5), and no further touch follows a frame later.
    In.InjectTouchUp(0, {9, 9});
    Step();
    EXPECT_EQ(Only().Phase, TouchPhase::Canceled);
    EXPECT_EQ(Only().Position, Vec2(5, 5));
    Step();
    EXPECT_EQ(In.TouchCount(), 0);
}

TEST_F(InputTest, FingersAreListedInTheOrderInWhichTheyWentDown) {
    In.InjectTouchDown(1, {10, 10});
    Step();
    In.InjectTouchDown(0, {20, 20});
    In.InjectTouchMove(1, {12, 10});
    Step();
    ASSERT_EQ(In.TouchCount(), 2);
    // The index follows the order of going down, not the finger's number.
    EXPECT_EQ(In.GetTouch(0).FingerId, 1);
    EXPECT_EQ(In.GetTouch(0).Phase, TouchPhase::Moved);
    EXPECT_EQ(In.GetTouch(1).FingerId, 0);
    EXPECT_EQ(In.GetTouch(1).Phase, TouchPhase::Began);

    In.InjectTouchUp(1, {12, 10});
    // The first step lists finger 1 as ended and the second drops it, which moves finger 0 from
    // index 1 to 0. An index therefore holds for one frame; the finger's id is what lasts.
    Step();
    Step();
    ASSERT_EQ(In.TouchCount(), 1);
    EXPECT_EQ(In.GetTouch(0).FingerId, 0);
    EXPECT_EQ(In.GetTouch(0).Phase, TouchPhase::Stationary);
    EXPECT_FALSE(In.FindTouch(1));
}

TEST_F(InputTest, TheMouseIsFingerZero) {
    In.InjectMouseMove({40, 50});
    Step();
    EXPECT_EQ(In.TouchCount(), 0) << "hovering is no touch";
    EXPECT_EQ(In.MousePosition(), Vec2(40, 50));

    In.InjectMouseButton(Engine::Input::LeftButton, true, {40, 50});
    Step();
    EXPECT_EQ(Only().FingerId, 0);
    EXPECT_EQ(Only().Phase, TouchPhase::Began);
    EXPECT_TRUE(In.GetMouseButtonDown(0));
    EXPECT_TRUE(In.GetMouseButton(0));

    In.InjectMouseMove({45, 40});
    Step();
    // The press counts as new for one frame, whereas the button stays held until it is let go.
    EXPECT_FALSE(In.GetMouseButtonDown(0));
    EXPECT_TRUE(In.GetMouseButton(0));
    EXPECT_EQ(Only().DeltaPosition, Vec2(5, -10));
    EXPECT_EQ(In.MousePosition(), Vec2(45, 40));

    In.InjectMouseButton(Engine::Input::LeftButton, false, {45, 40});
    Step();
    EXPECT_TRUE(In.GetMouseButtonUp(0));
    EXPECT_FALSE(In.GetMouseButton(0));
    Step();
    EXPECT_FALSE(In.GetMouseButtonUp(0));
    EXPECT_EQ(In.TouchCount(), 0);

    // A touch of finger 0 is the left button too, and moves the mouse's position.
    In.InjectTouchDown(0, {7, 8});
    Step();
    EXPECT_TRUE(In.GetMouseButtonDown(0));
    EXPECT_EQ(In.MousePosition(), Vec2(7, 8));
}

TEST_F(InputTest, TheMouseTakesTheLowestFreeFingerId) {
    In.InjectTouchDown(0, {1, 1});
    Step();
    In.InjectMouseButton(Engine::Input::LeftButton, true, {2, 2});
    Step();
    ASSERT_EQ(In.TouchCount(), 2);
    // A real touch already holds 0, so the mouse becomes finger 1, second in the list.
    EXPECT_EQ(In.GetTouch(1).FingerId, 1);
    EXPECT_FALSE(In.GetMouseButtonDown(0)) << "button 0 is finger 0, which the mouse does not hold";

    In.InjectTouchUp(0, {1, 1});
    In.InjectMouseButton(Engine::Input::LeftButton, false, {2, 2});
    // One step shows both fingers ending and the next removes them, which frees id 0 for the press
    // that follows.
    Step(2);
    In.InjectMouseButton(Engine::Input::LeftButton, true, {3, 3});
    In.InjectMouseButton(Engine::Input::LeftButton, true, {3, 3});
    Step();
    EXPECT_EQ(Only().FingerId, 0);
    EXPECT_EQ(Only().Phase, TouchPhase::Began) << "a second press of a pressed button is no new finger";
}

TEST_F(InputTest, OtherMouseButtonsAreNoFingers) {
    In.InjectMouseButton(Engine::Input::RightButton, true, {9, 9});
    Step();
    EXPECT_EQ(In.TouchCount(), 0);
    EXPECT_TRUE(In.GetMouseButtonDown(Engine::Input::RightButton));
    EXPECT_FALSE(In.GetMouseButton(Engine::Input::LeftButton));
    // A button event moves the mouse to its position even when the button makes no touch.
    EXPECT_EQ(In.MousePosition(), Vec2(9, 9));
    In.InjectMouseButton(Engine::Input::RightButton, false, {9, 9});
    Step();
    EXPECT_TRUE(In.GetMouseButtonUp(Engine::Input::RightButton));
    EXPECT_FALSE(In.GetMouseButton(Engine::Input::RightButton));
    // A button number out of range throws instead of reading as not pressed.
    EXPECT_THROW(In.GetMouseButton(7), Engine::Error);
}

TEST_F(InputTest, KeysAreDownAndUpForOneFrameEach) {
    for (const Key key : {Key::Escape, Key::Space, Key::A, Key::Z, Key::Digit9, Key::LeftControl}) {
        // Names the key in any failure inside the loop.
        SCOPED_TRACE(Engine::EnumName(key));
        In.InjectKeyDown(key);
        Step();
        EXPECT_TRUE(In.GetKeyDown(key));
        EXPECT_TRUE(In.GetKey(key));
        EXPECT_TRUE(In.AnyKeyDown());

        In.InjectKeyDown(key);  // the window system's repeats
        Step();
        // A repeat of a held key is no new press, though the key still counts as held.
        EXPECT_FALSE(In.GetKeyDown(key));
        EXPECT_TRUE(In.GetKey(key));

        In.InjectKeyUp(key);
        Step();
        EXPECT_TRUE(In.GetKeyUp(key));
        EXPECT_FALSE(In.GetKey(key));
        // This last step clears the key's release, so the next key starts from a clean state.
        Step();
        EXPECT_FALSE(In.GetKeyUp(key));
    }

    // A press within one frame is seen down, then up.
    In.InjectKeyDown(Key::Return);
    In.InjectKeyUp(Key::Return);
    In.InjectKeyDown(Key::Left);
    Step();
    EXPECT_TRUE(In.GetKeyDown(Key::Return));
    EXPECT_TRUE(In.GetKeyDown(Key::Left)) << "other keys do not wait";
    Step();
    EXPECT_TRUE(In.GetKeyUp(Key::Return));
    EXPECT_FALSE(In.GetKey(Key::Return));
    // Left is still held at this point, but just keys that went down in this very frame count.
    EXPECT_FALSE(In.AnyKeyDown());
    EXPECT_TRUE(In.GetKey(Key::Left));
}

TEST_F(InputTest, TheWheelCountsForOneFrame) {
    In.InjectWheel({0, 1});
    In.InjectWheel({0.5f, 2});
    Step();
    // Turns within one frame add up on each axis: 0 + 0.5 and 1 + 2.
    EXPECT_EQ(In.MouseScrollDelta(), Vec2(0.5f, 3));
    Step();
    EXPECT_EQ(In.MouseScrollDelta(), Vec2(0, 0));
}

TEST_F(InputTest, TheUiAnswersWhetherAFingerIsOverIt) {
    // Until a test is set, no finger counts as over the UI.
    EXPECT_FALSE(In.IsPointerOverUi(0));
    In.SetPointerOverUiTest([](int fingerId) { return fingerId == 1; });
    EXPECT_FALSE(In.IsPointerOverUi(0));
    EXPECT_TRUE(In.IsPointerOverUi(1));
}

TEST_F(InputTest, WindowPointsAreMappedIntoTheLetterboxedPicture) {
    EXPECT_EQ(In.WindowToScreen({12, 34}), Vec2(12, 34)) << "no viewport yet";
    // A 720×1280 picture, half size, between bars 10 points wide.
    In.SetViewport({10, 0, 360, 640}, {720, 1280});
    struct Case {
        Vec2 Window, Screen;
    };
    // The last two points lie in the bars and are not pulled back to the edge: x = 0 gives -20 and
    // x = 380 gives 740, so callers can tell that they are outside the picture.
    for (const Case& c : {Case{{10, 0}, {0, 0}}, Case{{190, 320}, {360, 640}}, Case{{370, 640}, {720, 1280}},
                          Case{{0, 0}, {-20, 0}}, Case{{380, 100}, {740, 200}}}) {
        EXPECT_EQ(In.WindowToScreen(c.Window), c.Screen) << c.Window.x << ", " << c.Window.y;
    }
}

TEST_F(InputTest, InputIsReadWhileTheRuntimeIsPaused) {
    // Input has to be taken in even when paused, or a key could not be used to resume.
    Engine::Runtime::Current().SetPaused(true);
    In.InjectKeyDown(Key::Escape);
    Step();
    EXPECT_TRUE(In.GetKeyDown(Key::Escape));
}

}  // namespace
