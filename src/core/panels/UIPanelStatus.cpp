/*
 * Keeps a panel's lifecycle state and looks up, once at load, the layout objects that it works
 * with. The lifecycle methods only record their state; the OnShow and OnHide states come through
 * SetState when an animation starts.
 */
#include "core/panels/UIPanelStatus.h"

#include "core/extensions/SceneObjectExtension.h"
#include "engine/base/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Core {

void UIPanelStatus::Reflect(TypeBuilder<UIPanelStatus>& type) {
    type.Base<Component>();
}

void UIPanelStatus::OnLoad() {
    _state = UIPanelState::Load;
    // Gives null for a plain transform, so SelfRect is checked before use.
    _selfRectTransform = dynamic_cast<RectTransform*>(&GetTransform());
    _canvas = GetObject().GetComponentInParent<Canvas>();
    _canvasScaler = GetObject().GetComponentInParent<CanvasScaler>();
    _canvasGroup = SceneObjectExtension::GetOrAddComponent<CanvasGroup>(GetObject());
}

void UIPanelStatus::OnShow() {
    _state = UIPanelState::Show;
}

void UIPanelStatus::OnPause() {
    _state = UIPanelState::Pause;
}

void UIPanelStatus::OnReShow() {
    _state = UIPanelState::Show;
}

void UIPanelStatus::OnHide() {
    _state = UIPanelState::Hide;
}

void UIPanelStatus::OnExit() {
    _state = UIPanelState::Exit;
}

}  // namespace Core
