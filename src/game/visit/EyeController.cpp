/*
 * Moves the pupils with the finger inside a box and switches the eyes between open and closed.
 * Update acts only while `_isLook` and `_isOpen` both hold: Play, Pause and Stop set the first,
 * EyeOpening and EyeClosing the second. `_isOpen` starts false, so the call from Awake does the
 * full opening.
 */
#include "game/visit/EyeController.h"

#include <algorithm>

#include "engine/async/TransformTweens.h"
#include "engine/base/Time.h"
#include "engine/base/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "game/managers/InputManager.h"

namespace Code {

void EyeController::Reflect(TypeBuilder<EyeController>& type) {
    type.Base<Component>()
        .Field("moveSpeed", &EyeController::_moveSpeed)
        .Field("minPosition", &EyeController::_minPosition)
        .Field("maxPosition", &EyeController::_maxPosition)
        .Field("eyeMaskClose", &EyeController::_eyeMaskClose)
        .Field("eyeLashes", &EyeController::_eyeLashes);
}

void EyeController::Awake() {
    EyeOpening();
}

void EyeController::Update() {
    if (!_isLook || !_isOpen) return;
    const InputManager& input = InputManager::Instance();
    if (!input.IsTouch()) return;
    Transform& self = GetTransform();
    const Vec3 at = self.LocalPosition();
    // At the default speed of 0.05 and a frame of 1/60 s, 20 pixels add about 0.0167: from x 0.04
    // the pupils would reach 0.0567, and the limit holds them at 0.05.
    const Vec2 moved = Vec2(at) + input.DeltaPosition() * _moveSpeed * Time::Delta();
    // Not std::clamp: bounds that cross are a template's mistake, and the lower one wins then.
    const auto limit = [](float value, float low, float high) { return std::max(std::min(value, high), low); };
    self.SetLocalPosition(
        Vec3(limit(moved.x, _minPosition.x, _maxPosition.x), limit(moved.y, _minPosition.y, _maxPosition.y), at.z));
}

void EyeController::Stop(bool isImmediately) {
    _isLook = false;
    Transform& self = GetTransform();
    // An earlier glide is ended first, or it would go on moving the pupils after they are set to
    // the middle.
    Tweens::Kill(self);
    if (isImmediately) {
        self.SetLocalPosition(Vec3(0));
    } else {
        // Not snapped to whole units: the pupils move by hundredths, and snapping would make the glide a jump.
        Tweens::LocalMove(*this, self, Vec3(0), Seconds(ReturnTime)).SetEase(Ease::Linear);
    }
}

void EyeController::EyeOpening() {
    if (!_isOpen) {
        if (_eyeMaskClose) _eyeMaskClose->SetActive(false);
        for (const Ref<SceneObject>& lash : _eyeLashes) {
            if (lash) lash->SetActive(true);
        }
    }
    // The state is read back from the overlay's own active flag instead of being set to true.
    _isOpen = !(_eyeMaskClose && _eyeMaskClose->IsActiveSelf());
}

void EyeController::EyeClosing() {
    if (_isOpen) {
        if (_eyeMaskClose) _eyeMaskClose->SetActive(true);
        for (const Ref<SceneObject>& lash : _eyeLashes) {
            if (lash) lash->SetActive(false);
        }
    }
    _isOpen = !(_eyeMaskClose && _eyeMaskClose->IsActiveSelf());
}

}  // namespace Code
