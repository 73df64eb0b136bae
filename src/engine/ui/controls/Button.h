/// A control that does something when tapped: `OnClick` is emitted when a finger that went down on it lifts over
/// it again without having dragged, while it is interactable.
#pragma once

#include "engine/async/Signal.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine {

class Button : public Selectable, public IPointerClick {
public:
    static void Reflect(TypeBuilder<Button>& type);

    void OnPointerClick(PointerEventData& data) override;
    /// Emits `OnClick` as a tap would, if it is enabled and interactable.
    void Press();

    Signal<> OnClick;
};

}  // namespace Engine
