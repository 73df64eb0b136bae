/*
 * Switches the parts of a step cell between plain, current and finished. Enlargement, completion
 * and the separator's visibility are set independently, so the caller combines them, and `Reset`
 * brings all three back to a known state for a reused cell. Parts left unset in the template are
 * skipped.
 */
#include "game/screens/GameStepItem.h"

#include "engine/base/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Code {

void GameStepItem::Reflect(TypeBuilder<GameStepItem>& type) {
    type.Base<Component>()
        .Field("_image", &GameStepItem::_image)
        .Field("_interval", &GameStepItem::_interval)
        .Field("Complete", &GameStepItem::Complete)
        .Field("_bg", &GameStepItem::_bg)
        .Field("_current", &GameStepItem::_current)
        .Field("_intervalColor", &GameStepItem::_intervalColor)
        .Field("_intervalCompleteColor", &GameStepItem::_intervalCompleteColor);
}

void GameStepItem::UpdateInterval(bool isActivate) {
    if (_interval) _interval->SetActive(isActivate);
}

void GameStepItem::UpdateScale(bool isEnlarged) {
    const Vec3 scale(isEnlarged ? EnlargedScale : 1.0f);
    if (_bg) _bg->SetLocalScale(scale);
    if (_image) _image->GetTransform().SetLocalScale(scale);
    if (_current) _current->SetActive(isEnlarged);
}

// The separator is tinted even while hidden, so it has the right colour if shown later. One
// without an image on its own object keeps its look.
void GameStepItem::UpdateIsComplete(bool isComplete) {
    if (Complete) Complete->SetActive(isComplete);
    if (_bg) _bg->GetObject().SetActive(!isComplete);
    if (!_interval) return;
    if (const Ref<Engine::Image> line = _interval->GetComponent<Engine::Image>()) {
        line->SetColor(isComplete ? _intervalCompleteColor : _intervalColor);
    }
}

void GameStepItem::Reset() {
    GetTransform().SetLocalScale(Vec3(1));
    // Moving to the end makes cells follow the order in which they are reset, whatever place they
    // held before.
    GetObject().SetAsLastSibling();
    UpdateScale(false);
    UpdateInterval(true);
    UpdateIsComplete(false);
}

}  // namespace Code
