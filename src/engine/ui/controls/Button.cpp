/*
 * Routes pointer clicks through `Press`, so clicks and calls from code pass the same active and
 * interactable check.
 */
#include "engine/ui/controls/Button.h"

#include "engine/base/TypeBuilder.h"

namespace Engine {

void Button::Reflect(TypeBuilder<Button>& type) {
    type.Base<Selectable>();
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::Press() {
    if (IsActiveAndEnabled() && IsInteractable()) OnClick.Emit();
}

}  // namespace Engine
