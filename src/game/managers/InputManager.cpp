#include "game/managers/InputManager.h"

#include <glm/geometric.hpp>

#include "core/Game.h"
#include "engine/base/Service.h"

namespace Code {

void InputManager::InitialLogic() {
    Game::Instance().RegisterUpdate(*this);
    SingleTon::InitialLogic();
}

void InputManager::Update() {
    const Input& input = Service<Input>();
    if (input.TouchCount() == 0) {
        _touch = {};
        _isTouch = false;
        _isMove = false;
        return;
    }
    _touch = input.GetTouch(0);
    // A cancelled finger has left the screen as much as a lifted one.
    _isTouch = !input.IsPointerOverUi(_touch.FingerId) && _touch.IsDown();
    _isMove = glm::length(_touch.DeltaPosition) > MoveThreshold;
}

}  // namespace Code
