/*
 * Turns pointer events into two flags, finger down and finger inside, and on each update eases a
 * tint and a drawn scale towards the state they give. The state is worked out afresh whenever it
 * is asked for, so a change of the flag or of a canvas group above shows at the next update.
 * Enabling jumps straight to the current look; disabling drops the press and takes the tint off.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/base/Time.h"
#include "engine/base/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void Selectable::ColorBlock::Reflect(TypeBuilder<ColorBlock>& type) {
    type.Field("normal", &ColorBlock::Normal)
        .Field("pressed", &ColorBlock::Pressed)
        .Field("disabled", &ColorBlock::Disabled)
        .Field("fadeDuration", &ColorBlock::FadeDuration);
}

void Selectable::Reflect(TypeBuilder<Selectable>& type) {
    type.Base<Component>()
        .Field("interactable", &Selectable::_interactable)
        .Field("transition", &Selectable::_transition)
        .Field("colors", &Selectable::_colors)
        .Field("targetGraphic", &Selectable::_targetGraphic)
        .Field("pressedScale", &Selectable::_pressedScale)
        .Field("scaleDuration", &Selectable::_scaleDuration);
}

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::StateAt(GetObject()).Interactable;
}

Ref<Graphic> Selectable::TargetGraphic() const {
    return _targetGraphic ? _targetGraphic : GetComponent<Graphic>();
}

// Disabled wins over a press but does not forget it: a control that becomes interactable again
// under a held finger reads as pressed once more.
Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    return IsPressed() ? State::Pressed : State::Normal;
}

// Down also counts as inside, so the press shows even when no enter event came before it.
void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    _isPointerDown = true;
    _isPointerInside = true;
}

void Selectable::OnPointerUp(PointerEventData&) {
    _isPointerDown = false;
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _isPointerInside = true;
}

// The finger still counts as down, so sliding back in restores the pressed state without a new
// press.
void Selectable::OnPointerExit(PointerEventData&) {
    _isPointerInside = false;
}

void Selectable::OnEnable() {
    Snap();
}

void Selectable::OnDisable() {
    _isPointerDown = _isPointerInside = false;
    _visualScale = 1;
    if (const Ref<Graphic> graphic = TargetGraphic(); graphic && UsesTint()) graphic->SetTint(Color::White());
}

void Selectable::Update() {
    const State state = CurrentState();
    const float delta = Time::UnscaledDelta();
    if (const Ref<Graphic> graphic = TargetGraphic(); graphic && UsesTint()) {
        const Color target = TintFor(state);
        const Color now = graphic->Tint();
        // The duration is for a channel going all the way from 0 to 1; smaller changes end sooner.
        // With 0.1 seconds and a 0.02 second frame the step is 0.2, so a fall from 1 to 0.85 takes
        // one frame.
        const float step = _colors.FadeDuration > 0 ? delta / _colors.FadeDuration : 1;
        const auto towards = [step](float from, float to) {
            return from < to ? std::min(to, from + step) : std::max(to, from - step);
        };
        graphic->SetTint(
            {towards(now.r, target.r), towards(now.g, target.g), towards(now.b, target.b), towards(now.a, target.a)});
    }
    const float targetScale = UsesScale() && state == State::Pressed ? _pressedScale : 1.0f;
    const float range = std::abs(1 - _pressedScale);
    // Here the duration covers the whole punch, whatever its depth: for 0.95 over 0.06 seconds, a
    // 0.02 second frame moves a third of 0.05.
    const float step = _scaleDuration > 0 && range > 0 ? range * delta / _scaleDuration : 1;
    _visualScale = _visualScale < targetScale ? std::min(targetScale, _visualScale + step)
                                              : std::max(targetScale, _visualScale - step);
}

void Selectable::Snap() {
    const State state = CurrentState();
    if (const Ref<Graphic> graphic = TargetGraphic(); graphic && UsesTint()) graphic->SetTint(TintFor(state));
    _visualScale = UsesScale() && state == State::Pressed ? _pressedScale : 1.0f;
}

Color Selectable::TintFor(State state) const {
    switch (state) {
        case State::Pressed:
            return _colors.Pressed;
        case State::Disabled:
            return _colors.Disabled;
        case State::Normal:
            break;
    }
    return _colors.Normal;
}

}  // namespace Engine
