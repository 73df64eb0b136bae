/*
 * Moves a hand picture round a closed path worked out afresh each frame from the time since it was
 * shown. `Awake` keeps the resting place, and `Place` adds an offset to it, so errors don't build
 * up over frames.
 */
#include "game/screens/FingerTips.h"

#include <cmath>
#include <numbers>

#include "engine/base/Time.h"
#include "engine/base/TypeBuilder.h"

namespace Code {

void FingerTips::Reflect(TypeBuilder<FingerTips>& type) {
    type.Base<Component>()
        .Field("Path", &FingerTips::_path)
        .Field("_hand", &FingerTips::_hand)
        .Field("_reach", &FingerTips::_reach)
        .Field("_period", &FingerTips::_period)
        .Field("_press", &FingerTips::_press);
}

void FingerTips::Awake() {
    // Read before `Place` first moves the hand; a later reading would include an offset.
    if (_hand) _origin = _hand->AnchoredPosition();
}

void FingerTips::OnEnable() {
    // Every showing starts the motion from its beginning.
    _time = 0;
    Place();
}

void FingerTips::OnDisable() {
    _time = 0;
}

void FingerTips::Update() {
    _time += Time::Delta();
    Place();
}

void FingerTips::Place() const {
    // A period of zero would divide by zero below.
    if (!_hand || _period <= 0) return;
    // With a period of 1.6, a time of 2.0 wraps to 0.4, a quarter turn.
    const float turn = 2 * std::numbers::pi_v<float> * std::fmod(_time, _period) / _period;
    Vec2 offset(0);
    float press = 0;
    if (_path == EFingerPath::Loop) {
        offset = Vec2(std::cos(turn) * _reach.x, std::sin(turn) * _reach.y);
        // Doubling the angle gives two presses a circle, deepest at the top and bottom.
        press = 0.5f - 0.5f * std::cos(2 * turn);
    } else {
        // A stroke eased at its ends, with a slight arc, pressing in where it turns.
        const float along = -std::cos(turn);
        // With a reach of 60 by 40, x runs from -60 to 60 and y peaks at 10 in mid-stroke.
        offset = Vec2(along * _reach.x, std::sin(turn) * _reach.y * 0.25f);
        press = along * along;
    }
    _hand->SetAnchoredPosition(_origin + offset);
    _hand->SetLocalScale(Vec3(1 - _press * press));
}

}  // namespace Code
