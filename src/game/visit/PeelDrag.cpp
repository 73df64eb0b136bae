/*
 * Compares a touch's straight-line distance from a remembered first point with a share of the
 * screen's width, read anew on each call.
 */
#include "game/visit/PeelDrag.h"

#include "engine/graphics/Display.h"
#include "game/managers/InputManager.h"

namespace Code {

float PeelDrag::Distance() {
    return static_cast<float>(Engine::ScreenSize().x) * Share;
}

bool PeelDrag::Update() {
    const InputManager& input = InputManager::Instance();
    if (!input.IsTouch()) return false;
    const Vec2 at = input.TouchPosition();
    if (!_start) _start = at;
    // Dragging back lowers the value; on a screen 1000 pixels wide it must exceed 300.
    _dragged = glm::distance(*_start, at);
    return _dragged > Distance();
}

}  // namespace Code
