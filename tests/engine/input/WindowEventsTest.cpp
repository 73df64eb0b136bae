// The window system's events, pushed into its own queue as a window would, with its video driver that shows nothing.
#include <SDL.h>

#include "engine/base/Service.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace {

using Engine::Key;
using Engine::Vec2;

// Opens a window of 100 by 200 and stamps its id on what the helpers push. A test queues events,
// calls Step() to run a frame in which Input and the Runtime take them up, then checks the state.
class WindowEventsTest : public Testing::EngineTest {
protected:
    static constexpr int Width = 100, Height = 200;

    WindowEventsTest() {
        // SDL picks its video driver while the subsystem starts, so the hint has to be set before
        // that call.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) < 0) ADD_FAILURE() << SDL_GetError();
        _window = SDL_CreateWindow("input", 0, 0, Width, Height, 0);
        if (!_window) ADD_FAILURE() << SDL_GetError();
        // Opening a window queues events of its own. They are pumped into the queue and then
        // dropped, so that the first Step() sees what the test pushed and nothing else.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    ~WindowEventsTest() override {
        if (_window) SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    Uint32 WindowId() const { return SDL_GetWindowID(_window); }

    // SDL_PushEvent answers 1 when the event was queued, 0 when a filter dropped it. A failed
    // assertion leaves this helper, not the test that called it.
    void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    void PushKey(Uint32 type, SDL_Keycode code, bool repeat = false) {
        SDL_Event event{};
        event.key.type = type;
        event.key.windowID = WindowId();
        event.key.keysym.sym = code;
        event.key.repeat = repeat ? 1 : 0;
        Push(event);
    }

    void PushWindow(SDL_WindowEventID what, int data1 = 0, int data2 = 0) {
        SDL_Event event{};
        event.window.type = SDL_WINDOWEVENT;
        event.window.windowID = WindowId();
        event.window.event = static_cast<Uint8>(what);
        event.window.data1 = data1;
        event.window.data2 = data2;
        Push(event);
    }

    void PushButton(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.button.type = type;
        event.button.windowID = WindowId();
        event.button.which = which;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        Push(event);
    }

    Engine::Input& In = Engine::Service<Engine::Input>();
    Engine::Runtime& Runtime = Engine::Runtime::Current();

private:
    SDL_Window* _window = nullptr;
};

TEST_F(WindowEventsTest, KeysAreTranslatedAndRepeatsIgnored) {
    PushKey(SDL_KEYDOWN, SDLK_AC_BACK);
    PushKey(SDL_KEYDOWN, SDLK_q);
    PushKey(SDL_KEYDOWN, SDLK_F13);
    Step();
    EXPECT_TRUE(In.GetKeyDown(Key::Escape)) << "the phone's back key";
    EXPECT_TRUE(In.GetKeyDown(Key::Q));

    PushKey(SDL_KEYUP, SDLK_q);
    // Comes after the release in the same frame: if it counted as a press, Q would be held when
    // GetKey is asked one frame later.
    PushKey(SDL_KEYDOWN, SDLK_q, true);
    Step();
    EXPECT_TRUE(In.GetKeyUp(Key::Q));
    Step();
    EXPECT_FALSE(In.GetKey(Key::Q)) << "a repeat is no press";
}

TEST_F(WindowEventsTest, TheMouseIsMeasuredFromTheBottomOfTheWindow) {
    PushButton(SDL_MOUSEBUTTONDOWN, 10, 20);
    Step();
    ASSERT_EQ(In.TouchCount(), 1);
    // SDL counts y down from the top and the engine up from the bottom: 20 in a height of 200
    // becomes 200 - 1 - 20 = 179.
    EXPECT_EQ(In.GetTouch(0).Position, Vec2(10, Height - 1 - 20));

    SDL_Event motion{};
    motion.motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = WindowId();
    motion.motion.x = 30;
    motion.motion.y = Height - 1;
    Push(motion);
    Step();
    EXPECT_EQ(In.GetTouch(0).Position, Vec2(30, 0));
    // The bottom row, 199, is y 0, so the touch moved by 30 - 10 = 20 across and 0 - 179 = -179
    // up.
    EXPECT_EQ(In.GetTouch(0).DeltaPosition, Vec2(20, -179));

    PushButton(SDL_MOUSEBUTTONUP, 30, Height - 1);
    Step();
    EXPECT_TRUE(In.GetMouseButtonUp(0));

    // Into the picture that the display fits in the window: here twice the window's size, above a bar of 50 points.
    In.SetViewport({0, 50, Width, Height - 50}, {2 * Width, 2 * (Height - 50)});
    PushButton(SDL_MOUSEBUTTONDOWN, 10, 20);
    Step();
    // The bar comes off before scaling: 179 - 50 = 129 above the picture's lower edge, times 2 is
    // 258, and x is 10 * 2 = 20.
    EXPECT_EQ(In.GetTouch(0).Position, Vec2(20, 2 * (Height - 1 - 20 - 50)));
}

TEST_F(WindowEventsTest, TouchesAreFingersAndTheMouseThatTheyImitateIsIgnored) {
    SDL_Event finger{};
    finger.tfinger.type = SDL_FINGERDOWN;
    finger.tfinger.windowID = WindowId();
    finger.tfinger.touchId = 7;
    finger.tfinger.fingerId = 1234;
    // SDL gives finger positions as fractions of the window: 0.5 * 100 = 50 across and 0.25 * 200
    // = 50 down, which is 149 from the bottom.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    Push(finger);
    // At the same point as the finger and marked as SDL's imitation of it; if it counted, there
    // would be three touches.
    PushButton(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_TOUCH_MOUSEID);
    finger.tfinger.fingerId = 99;
    finger.tfinger.x = 0.25f;
    Push(finger);
    Step();
    ASSERT_EQ(In.TouchCount(), 2);
    // Ids are handed out from 0 in order of arrival, whatever SDL calls the finger: 1234 became 0
    // and 99 became 1.
    EXPECT_EQ(In.GetTouch(0).FingerId, 0);
    EXPECT_EQ(In.GetTouch(0).Position, Vec2(50, Height - 1 - 50));
    EXPECT_EQ(In.GetTouch(1).FingerId, 1);

    finger.tfinger.type = SDL_FINGERUP;
    finger.tfinger.fingerId = 1234;
    Push(finger);
    Step(2);
    ASSERT_EQ(In.TouchCount(), 1);
    // The finger left over moves to index 0 and keeps its id 1, so index and id are not
    // interchangeable.
    EXPECT_EQ(In.GetTouch(0).FingerId, 1);
}

TEST_F(WindowEventsTest, TheWindowPausesQuitsAndResizes) {
    std::vector<Engine::Vec2i> sizes;
    std::vector<bool> minimised;
    In.WindowResized.Connect([&](Engine::Vec2i size) { sizes.push_back(size); });
    In.WindowMinimized.Connect([&](bool isMinimised) { minimised.push_back(isMinimised); });

    PushButton(SDL_MOUSEBUTTONDOWN, 10, 10);
    Step();
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    Step();
    EXPECT_TRUE(Runtime.IsPaused());
    EXPECT_FALSE(Runtime.IsFocused());
    EXPECT_EQ(In.GetTouch(0).Phase, Engine::TouchPhase::Canceled) << "a finger held while the window went";

    PushWindow(SDL_WINDOWEVENT_RESTORED);
    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    PushWindow(SDL_WINDOWEVENT_SIZE_CHANGED, 300, 400);
    Step();
    EXPECT_FALSE(Runtime.IsPaused());
    EXPECT_TRUE(Runtime.IsFocused());
    EXPECT_EQ(minimised, (std::vector{true, false}));
    EXPECT_EQ(sizes, (std::vector{Engine::Vec2i(300, 400)}));

    // No minimising came just before this one, so the signal must stay silent and the count at
    // two.
    PushWindow(SDL_WINDOWEVENT_RESTORED);
    Step();
    EXPECT_EQ(minimised.size(), 2u) << "a restore from a maximised window is no return from minimised";

    EXPECT_FALSE(Runtime.IsQuitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    Step();
    EXPECT_TRUE(Runtime.IsQuitRequested());
}

}  // namespace
