// The window system's side of the input: its event queue, read once a frame while it has video.
#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"

namespace Engine {

namespace {

// Letters and digits are mapped by their distance from the first of their range, so `Key` must
// keep A to Z and the ten digits consecutive and in order: SDLK_c lies 2 past SDLK_a and gives
// Key::A + 2. A code that is not listed gives `Key::None`, which the pump drops without posting
// anything.
Key ToKey(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
    switch (code) {
        case SDLK_ESCAPE:
        // The back button of an Android device arrives as this code and so acts as Escape.
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_LCTRL:
            return Key::LeftControl;
        default:
            return Key::None;
    }
}

/// In points, the unit of the pointer's events.
Vec2 WindowSize(Uint32 windowId) {
    // Both stay zero when the id no longer names a window, as for an event that outlived it in the
    // queue.
    int width = 0, height = 0;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &width, &height);
    return {width, height};
}

}  // namespace

void Input::PumpWindowEvents() {
    // Without the video subsystem there is nothing to read, and neither the runtime nor the event
    // queue is touched.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    Runtime& runtime = Runtime::Current();
    // The default pointer stands for the mouse in each call below. A finger is told apart by its
    // touch device as well as its own id, since two devices may use the same finger id.
    const Pointer mouse;
    const auto fingerOf = [](const SDL_TouchFingerEvent& finger) {
        return Pointer{false, static_cast<std::int64_t>(finger.touchId), static_cast<std::int64_t>(finger.fingerId)};
    };
    // The window system counts from the top-left corner, and names a pixel by its corner.
    const auto toScreen = [this](Uint32 windowId, Vec2 point) {
        // The extra 1 keeps pixel rows within the window once y is turned upward: with a height of
        // 600, the top row 0 becomes 599 and the bottom row 599 becomes 0.
        return WindowToScreen({point.x, WindowSize(windowId).y - 1 - point.y});
    };
    const auto fingerPosition = [&](const SDL_TouchFingerEvent& finger) {
        // SDL gives finger positions as fractions of the window, so they are scaled up before the
        // flip. In a window of 800 by 600, (0.5, 0.25) becomes (400, 150) and is then flipped to
        // (400, 449).
        return toScreen(finger.windowID, Vec2{finger.x, finger.y} * WindowSize(finger.windowID));
    };

    SDL_Event event;
    // The queue is drained in one go. Changes to the runtime and the window signals take effect
    // during the loop, while the events pushed to `_pending` wait there in the order of arrival.
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                // The loop goes on after this, so events queued behind the quit are still handled.
                runtime.RequestQuit();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                runtime.SetPaused(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                runtime.SetPaused(false);
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    // SDL sends this for any change of size, also one made by the program itself,
                    // whereas SDL_WINDOWEVENT_RESIZED leaves those out.
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        WindowResized.Emit({event.window.data1, event.window.data2});
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        // The flag lets a repeated event pass without a second pause or signal. It
                        // changes before anything is called, so listeners to the signal find the
                        // new state.
                        if (_isMinimized) break;
                        _isMinimized = true;
                        CancelAllPointers();
                        runtime.SetPaused(true);
                        WindowMinimized.Emit(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        // A window also reports these when it merely leaves or enters the
                        // maximised state. Only a return from being minimised may lift the pause
                        // and signal `false`.
                        if (!_isMinimized) break;
                        _isMinimized = false;
                        runtime.SetPaused(false);
                        WindowMinimized.Emit(false);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        runtime.SetFocused(false);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        runtime.SetFocused(true);
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEMOTION:
                // A touch screen also moves the mouse; the touch events say it better.
                if (event.motion.which == SDL_TOUCH_MOUSEID) break;
                {
                    const Vec2 position = toScreen(event.motion.windowID, {event.motion.x, event.motion.y});
                    // Mouse movement is posted twice: as a hover, whether or not a button is held,
                    // and as a move of the mouse pointer. Fingers post no hover.
                    _pending.push_back({EventKind::Hover, 0, position});
                    PostPointerMove(mouse, position);
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (event.button.which == SDL_TOUCH_MOUSEID) break;
                const bool down = event.type == SDL_MOUSEBUTTONDOWN;
                const Vec2 position = toScreen(event.button.windowID, {event.button.x, event.button.y});
                // Goes ahead of the press or release, so that whoever takes `_pending` in order
                // has the cursor in place first.
                _pending.push_back({EventKind::Hover, 0, position});
                if (event.button.button == SDL_BUTTON_LEFT) {
                    if (down) {
                        PostPointerDown(mouse, position);
                    } else {
                        PostPointerUp(mouse, position, false);
                    }
                } else {
                    // Any button that is neither left, right nor middle becomes 3, so the two side
                    // buttons of a mouse share one slot.
                    const int button = event.button.button == SDL_BUTTON_RIGHT    ? RightButton
                                       : event.button.button == SDL_BUTTON_MIDDLE ? MiddleButton
                                                                                  : 3;
                    _pending.push_back({EventKind::Button, MouseSlot(button), position, down});
                }
                break;
            }
            case SDL_MOUSEWHEEL: {
                if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
                // With a flipped direction SDL reports the amounts with the opposite sign; a y of
                // 1.5 is turned back into -1.5. The amounts travel in the field that holds the
                // position in other events.
                const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                _pending.push_back({EventKind::Wheel, 0, Vec2{event.wheel.preciseX, event.wheel.preciseY} * flip});
                break;
            }
            case SDL_FINGERDOWN:
                PostPointerDown(fingerOf(event.tfinger), fingerPosition(event.tfinger));
                break;
            case SDL_FINGERMOTION:
                PostPointerMove(fingerOf(event.tfinger), fingerPosition(event.tfinger));
                break;
            case SDL_FINGERUP:
                PostPointerUp(fingerOf(event.tfinger), fingerPosition(event.tfinger), false);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // A key held down keeps sending SDL_KEYDOWN with `repeat` set. Only the first
                // press and the release go on, so one press gives one change each way.
                if (event.key.repeat) break;
                if (const Key key = ToKey(event.key.keysym.sym); key != Key::None) {
                    _pending.push_back({EventKind::Button, KeySlot(key), {}, event.type == SDL_KEYDOWN});
                }
                break;
            default:
                break;
        }
    }
}

}  // namespace Engine
