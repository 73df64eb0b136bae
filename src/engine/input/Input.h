/// The player's fingers, mouse and keys as they stand in this frame, and the window's own notices. A service.
///
/// Everything changes once a frame, in `Phase::Input`: events that arrived since (from the window system or from
/// the `Inject` functions, which behave exactly alike) are applied in order. A finger or key that would change twice
/// in one frame (a tap within a frame, say) keeps the second change for the next frame, so no press is ever lost and
/// every press is seen for at least one frame.
///
/// Positions are screen pixels of the game's picture with the origin at its bottom-left corner. The mouse's left
/// button is a finger like any other, and is finger 0 when nothing else touches.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/async/Signal.h"
#include "engine/base/Math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    /// Small and reused: the lowest number that no other finger holds when this one goes down.
    int FingerId = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position{};
    /// Movement since the previous frame; zero in the frame in which the finger went down.
    Vec2 DeltaPosition{};

    /// False in the frame in which the finger lifts or is cancelled.
    bool IsDown() const { return Phase != TouchPhase::Ended && Phase != TouchPhase::Canceled; }
};

/// The keys that the game and the tools look at. `Escape` is also the phone's back key.
enum class Key {
    None,
    Escape,
    Space,
    Return,
    Backspace,
    Tab,
    Left,
    Right,
    Up,
    Down,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    LeftShift,
    LeftControl,
};

class Input {
public:
    static constexpr int LeftButton = 0;
    static constexpr int RightButton = 1;
    static constexpr int MiddleButton = 2;

    /// Reads the window system's events every frame once it has a window.
    Input();
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // Fingers, in the order in which they went down. One that lifted stays for that frame with phase Ended.
    int TouchCount() const { return static_cast<int>(_touches.size()); }
    /// Throws for an index out of range.
    const Touch& GetTouch(int index) const;
    std::optional<Touch> FindTouch(int fingerId) const;

    // The mouse. Button 0 is finger 0, whether the mouse or a touch holds it; the other buttons are the mouse's.
    bool GetMouseButton(int button) const;
    /// True in the frame in which the button went down.
    bool GetMouseButtonDown(int button) const;
    /// True in the frame in which the button went up.
    bool GetMouseButtonUp(int button) const;
    /// Where the mouse or finger 0 was last, pressed or not.
    Vec2 MousePosition() const { return _mousePosition; }
    /// Wheel steps in this frame: y > 0 when the wheel turned away from the player, x > 0 when it tilted right.
    Vec2 MouseScrollDelta() const { return _scroll; }

    bool GetKey(Key key) const;
    bool GetKeyDown(Key key) const;
    bool GetKeyUp(Key key) const;
    bool AnyKeyDown() const;

    // Events as the window system would give them, taking effect in the next input phase. Positions are screen
    // pixels. A finger keeps the id given; pressing one that is down again, or moving or lifting one that is not
    // down, does nothing.
    void InjectTouchDown(int fingerId, Vec2 position);
    void InjectTouchMove(int fingerId, Vec2 position);
    void InjectTouchUp(int fingerId, Vec2 position);
    void InjectTouchCancel(int fingerId);
    /// Moves the mouse; the finger that its left button holds, if pressed, follows.
    void InjectMouseMove(Vec2 position);
    void InjectMouseButton(int button, bool down, Vec2 position);
    void InjectWheel(Vec2 steps);
    void InjectKeyDown(Key key);
    void InjectKeyUp(Key key);

    /// Where the game's picture lies in the window, for the display to say: `gameInWindow` is in window points (the
    /// unit of the pointer's events) with y up from the window's bottom edge, `gameSize` the picture's size in screen
    /// pixels. Until it is called, window and screen are the same.
    void SetViewport(Rect gameInWindow, Vec2 gameSize);
    /// A point in window points, y up from the window's bottom edge, as a screen position. Points outside the
    /// picture give positions outside the screen.
    Vec2 WindowToScreen(Vec2 windowPoint) const;

    /// The UI's answer to "does this finger point at a control". False while none is set.
    void SetPointerOverUiTest(std::function<bool(int fingerId)> test) { _isOverUi = std::move(test); }
    bool IsPointerOverUi(int fingerId) const { return _isOverUi && _isOverUi(fingerId); }

    /// The window's new size in window points. The display fits its picture to it.
    Signal<Vec2i> WindowResized;
    /// True when the window is minimised, false when it is restored. The runtime is paused meanwhile.
    Signal<bool> WindowMinimized;

private:
    /// What the window system calls a finger: the mouse, or a device's own number for one touch.
    struct Pointer {
        bool IsMouse = true;
        std::int64_t Device = 0;
        std::int64_t Finger = 0;

        bool operator==(const Pointer&) const = default;
    };
    /// The device of the fingers that `Inject` names: they keep the ids given.
    static constexpr std::int64_t InjectedDevice = -1;
    static Pointer Injected(int fingerId) { return {false, InjectedDevice, fingerId}; }
    enum class EventKind { Down, Move, Up, Cancel, Hover, Button, Wheel };
    struct Event {
        EventKind Kind;
        /// The finger id, or the button's slot.
        int Id = 0;
        Vec2 Position{};
        bool IsDown = false;
    };
    /// One bit a key or mouse button.
    struct Buttons {
        std::uint64_t Held = 0, Pressed = 0, Released = 0;
    };

    void Update();
    /// Defined by the window system's backend.
    void PumpWindowEvents();
    /// False when the event must wait for the next frame.
    bool Apply(const Event& event);
    bool ApplyButton(int slot, bool down);
    Touch* FindTouchById(int fingerId);
    void PostPointerDown(Pointer pointer, Vec2 position);
    void PostPointerMove(Pointer pointer, Vec2 position);
    void PostPointerUp(Pointer pointer, Vec2 position, bool canceled);
    void CancelAllPointers();
    static int KeySlot(Key key) { return static_cast<int>(key); }
    /// The mouse's buttons 1 to 3 come after the keys.
    static int MouseSlot(int button);

    std::vector<Touch> _touches;
    std::vector<Event> _pending;
    // Kept between frames so that reading input allocates nothing once warm: the events that must wait for the
    // next frame, and the fingers and buttons (finger or not, and id) that hold them back.
    std::vector<Event> _later;
    std::vector<std::pair<bool, int>> _waiting;
    /// Which pointer holds which finger id, from its down event to its up event.
    std::vector<std::pair<Pointer, int>> _fingerIds;
    Buttons _buttons;
    Vec2 _mousePosition{};
    Vec2 _scroll{};
    Rect _viewport{};
    Vec2 _gameSize{};
    bool _isMinimized = false;
    std::function<bool(int)> _isOverUi;
};

}  // namespace Engine
