/*
 * Turns pointer, key and wheel events into the state the getters report for one frame. The Post
 * and Inject functions only append to `_pending`; the runtime's input hook runs `Update`, which
 * ages last frame's state, pumps the window and hands the queue to `Apply`. An event that `Apply`
 * refuses stays queued, along with later ones of the same finger or button. `_fingerIds` changes
 * when an event is posted and `_touches` when it is applied, so the two can disagree in between.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/scene/Runtime.h"

namespace Engine {

namespace {
// The 64-bit one matters: slots reach 62, and shifting a plain int that far is undefined.
constexpr std::uint64_t Bit(int slot) {
    return std::uint64_t{1} << slot;
}
}  // namespace

Input::Input() {
    Runtime::Current().AddHook(Phase::Input, [this] { Update(); });
}

Input::~Input() = default;

// Buttons 1 to 3 take slots 60 to 62. Button 0 throws because the left button is kept as a finger
// and has no bit. The assertion guards the key range only while `LeftControl` is the last key of
// the enum.
int Input::MouseSlot(int button) {
    static_assert(static_cast<int>(Key::LeftControl) < 60, "the keys' bits run into the mouse buttons'");
    if (button < 1 || button > 3) throw Error("There is no mouse button {}", button);
    return 60 + button - 1;
}

const Touch& Input::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount()) throw Error("No touch {}: {} fingers are down", index, TouchCount());
    return _touches[static_cast<std::size_t>(index)];
}

std::optional<Touch> Input::FindTouch(int fingerId) const {
    for (const Touch& touch : _touches) {
        if (touch.FingerId == fingerId) return touch;
    }
    return std::nullopt;
}

// The pointer leads into `_touches`, so it must not be kept across a `push_back` or erase there.
Touch* Input::FindTouchById(int fingerId) {
    for (Touch& touch : _touches) {
        if (touch.FingerId == fingerId) return &touch;
    }
    return nullptr;
}

bool Input::GetMouseButton(int button) const {
    if (button == LeftButton) {
        const auto touch = FindTouch(0);
        return touch && touch->IsDown();
    }
    return (_buttons.Held & Bit(MouseSlot(button))) != 0;
}

bool Input::GetMouseButtonDown(int button) const {
    if (button == LeftButton) {
        const auto touch = FindTouch(0);
        return touch && touch->Phase == TouchPhase::Began;
    }
    return (_buttons.Pressed & Bit(MouseSlot(button))) != 0;
}

// An ended finger stays in `_touches` until the next `Update`, which is what lets the release be
// seen here. A cancelled finger counts as a release too.
bool Input::GetMouseButtonUp(int button) const {
    if (button == LeftButton) {
        const auto touch = FindTouch(0);
        return touch && !touch->IsDown();
    }
    return (_buttons.Released & Bit(MouseSlot(button))) != 0;
}

bool Input::GetKey(Key key) const {
    return (_buttons.Held & Bit(KeySlot(key))) != 0;
}

bool Input::GetKeyDown(Key key) const {
    return (_buttons.Pressed & Bit(KeySlot(key))) != 0;
}

bool Input::GetKeyUp(Key key) const {
    return (_buttons.Released & Bit(KeySlot(key))) != 0;
}

// Bit 60 minus one is a mask of bits 0 to 59, so keys count and mouse buttons do not.
bool Input::AnyKeyDown() const {
    return (_buttons.Pressed & (Bit(MouseSlot(1)) - 1)) != 0;
}

void Input::InjectTouchDown(int fingerId, Vec2 position) {
    PostPointerDown(Injected(fingerId), position);
}

void Input::InjectTouchMove(int fingerId, Vec2 position) {
    PostPointerMove(Injected(fingerId), position);
}

void Input::InjectTouchUp(int fingerId, Vec2 position) {
    PostPointerUp(Injected(fingerId), position, false);
}

void Input::InjectTouchCancel(int fingerId) {
    PostPointerUp(Injected(fingerId), {}, true);
}

void Input::InjectMouseMove(Vec2 position) {
    _pending.push_back({EventKind::Hover, 0, position});
    PostPointerMove({}, position);
}

void Input::InjectMouseButton(int button, bool down, Vec2 position) {
    if (button == LeftButton) {
        InjectMouseMove(position);
        if (down) {
            PostPointerDown({}, position);
        } else {
            PostPointerUp({}, position, false);
        }
        return;
    }
    _pending.push_back({EventKind::Hover, 0, position});
    _pending.push_back({EventKind::Button, MouseSlot(button), position, down});
}

void Input::InjectWheel(Vec2 steps) {
    _pending.push_back({EventKind::Wheel, 0, steps});
}

void Input::InjectKeyDown(Key key) {
    if (key != Key::None) _pending.push_back({EventKind::Button, KeySlot(key), {}, true});
}

void Input::InjectKeyUp(Key key) {
    if (key != Key::None) _pending.push_back({EventKind::Button, KeySlot(key), {}, false});
}

void Input::PostPointerDown(Pointer pointer, Vec2 position) {
    if (std::ranges::any_of(_fingerIds, [&](const auto& held) { return held.first == pointer; })) return;
    int id = 0;
    if (pointer.Device == InjectedDevice) {
        // An injected id is taken as given even if another pointer holds it, so `Apply` can meet a
        // down for a finger that is already down.
        id = static_cast<int>(pointer.Finger);
    } else {
        while (std::ranges::any_of(_fingerIds, [&](const auto& held) { return held.second == id; })) ++id;
    }
    _fingerIds.emplace_back(pointer, id);
    _pending.push_back({EventKind::Down, id, position});
}

void Input::PostPointerMove(Pointer pointer, Vec2 position) {
    for (const auto& [holder, id] : _fingerIds) {
        if (holder == pointer) _pending.push_back({EventKind::Move, id, position});
    }
}

// The id is free as soon as the lift is posted, before the touch has ended. A new pointer may take
// it at once; its down then queues behind the lift under the same id.
void Input::PostPointerUp(Pointer pointer, Vec2 position, bool canceled) {
    const auto held = std::ranges::find(_fingerIds, pointer, &std::pair<Pointer, int>::first);
    if (held == _fingerIds.end()) return;
    _pending.push_back({canceled ? EventKind::Cancel : EventKind::Up, held->second, position});
    _fingerIds.erase(held);
}

void Input::CancelAllPointers() {
    for (const auto& [pointer, id] : _fingerIds) _pending.push_back({EventKind::Cancel, id});
    _fingerIds.clear();
}

void Input::SetViewport(Rect gameInWindow, Vec2 gameSize) {
    _viewport = gameInWindow;
    _gameSize = gameSize;
}

Vec2 Input::WindowToScreen(Vec2 windowPoint) const {
    // An empty viewport, as before `SetViewport`, would divide by zero. Otherwise, with a picture
    // 800 by 600 at (100, 0) and a game size of 1600 by 1200, point (500, 300) becomes (400, 300)
    // and then (800, 600).
    if (_viewport.width <= 0 || _viewport.height <= 0) return windowPoint;
    return (windowPoint - _viewport.Min()) * _gameSize / _viewport.Size();
}

void Input::Update() {
    // Ageing comes before any event is applied: turning Began into Stationary and clearing the
    // button edges is what lets events held back last frame go through now.
    std::erase_if(_touches, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : _touches) {
        touch.Phase = TouchPhase::Stationary;
        touch.DeltaPosition = {};
    }
    _buttons.Pressed = _buttons.Released = 0;
    _scroll = {};

    PumpWindowEvents();

    // Once an event of a finger or button waits, so do all later ones of it, to keep their order.
    _waiting.clear();
    _later.clear();
    for (const Event& event : _pending) {
        // Relies on the finger kinds standing first in `EventKind`, up to `Cancel`.
        const bool isFinger = event.Kind <= EventKind::Cancel;
        // The flag keeps finger 1 apart from the Escape key, whose slot is also 1.
        const std::pair channel{isFinger, event.Id};
        const bool canWait = isFinger || event.Kind == EventKind::Button;
        const bool isHeldBack = canWait && std::ranges::find(_waiting, channel) != _waiting.end();
        // `Apply` is not called for a channel already held back, and it must change nothing when
        // it returns false, since the same event is applied again next frame.
        if (canWait && (isHeldBack || !Apply(event))) {
            if (!isHeldBack) _waiting.push_back(channel);
            _later.push_back(event);
        } else if (!canWait) {
            Apply(event);
        }
    }
    // Held-back events now lead the queue, ahead of whatever is posted next.
    std::swap(_pending, _later);

    // Hover events never wait but finger moves can, so finger 0's applied position wins over a
    // hover that ran ahead of it.
    if (const Touch* first = FindTouchById(0)) _mousePosition = first->Position;
}

bool Input::Apply(const Event& event) {
    Touch* touch = event.Kind <= EventKind::Cancel ? FindTouchById(event.Id) : nullptr;
    switch (event.Kind) {
        case EventKind::Down:
            if (!touch) {
                _touches.push_back({event.Id, TouchPhase::Began, event.Position, {}});
                return true;
            }
            if (!touch->IsDown()) return false;
            [[fallthrough]];  // a second down of a finger that is down is a move
        case EventKind::Move:
            if (!touch) return true;
            // A move waits out the Began frame, which keeps that phase visible and its delta zero.
            if (touch->Phase == TouchPhase::Began || !touch->IsDown()) return false;
            if (event.Position != touch->Position) {
                // Moves within a frame add up: from (10, 10) to (13, 10) to (13, 14) gives a delta
                // of (3, 4).
                touch->DeltaPosition += event.Position - touch->Position;
                touch->Position = event.Position;
                touch->Phase = TouchPhase::Moved;
            }
            return true;
        case EventKind::Up:
        case EventKind::Cancel:
            if (!touch || !touch->IsDown()) return true;
            // For a tap within one frame, the down gives Began and the lift waits here; next frame
            // the touch is Stationary and the lift ends it.
            if (touch->Phase == TouchPhase::Began) return false;
            if (event.Kind == EventKind::Up) {
                touch->DeltaPosition += event.Position - touch->Position;
                touch->Position = event.Position;
                touch->Phase = TouchPhase::Ended;
            } else {
                touch->Phase = TouchPhase::Canceled;
            }
            return true;
        case EventKind::Hover:
            _mousePosition = event.Position;
            return true;
        case EventKind::Button:
            return ApplyButton(event.Id, event.IsDown);
        case EventKind::Wheel:
            _scroll += event.Position;
            return true;
    }
    return true;
}

// Allows a slot one edge per frame: a release waits while the press is fresh, and a press waits
// while the release is. A repeated down of a held key is consumed without setting `Pressed` again.
bool Input::ApplyButton(int slot, bool down) {
    const std::uint64_t bit = Bit(slot);
    if (down) {
        if (_buttons.Released & bit) return false;
        if (!(_buttons.Held & bit)) {
            _buttons.Held |= bit;
            _buttons.Pressed |= bit;
        }
    } else {
        if (_buttons.Pressed & bit) return false;
        if (_buttons.Held & bit) {
            _buttons.Held &= ~bit;
            _buttons.Released |= bit;
        }
    }
    return true;
}

}  // namespace Engine
