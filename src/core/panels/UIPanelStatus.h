/// The first layer of every panel: its place in the panel lifecycle and the layout objects that it works with. The
/// UI manager calls the lifecycle operations; panel classes override them and call the base form first.
#pragma once

#include "core/Core.h"
#include "core/panels/IUIPanel.h"
#include "core/panels/UIPanelState.h"
#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace Core {

class UIPanelStatus : public Component, public IUIPanel {
public:
    static void Reflect(TypeBuilder<UIPanelStatus>& type);

    UIPanelState State() const { return _state; }

    /// Seconds that the panel waits in the hidden pool before the UI manager destroys it; -1 keeps it for good.
    virtual float AutoRecycleTime() const = 0;

    /// Once, right after the template was made under its layer root, before the first push.
    virtual void OnLoad();
    /// When its show animation has ended.
    virtual void OnShow();
    /// When another panel was pushed above it.
    virtual void OnPause();
    /// When it is the top of the stack again after a pop.
    virtual void OnReShow();
    /// When its hide animation has ended.
    virtual void OnHide();
    /// Just before the UI manager destroys it.
    virtual void OnExit();

protected:
    void SetState(UIPanelState state) { _state = state; }

    /// Null until `OnLoad`.
    const Ref<CanvasGroup>& GetCanvasGroup() const { return _canvasGroup; }
    const Ref<CanvasScaler>& GetCanvasScaler() const { return _canvasScaler; }
    const Ref<Canvas>& GetCanvas() const { return _canvas; }
    /// Null when the panel's transform is not a UI rectangle.
    const Ref<RectTransform>& SelfRect() const { return _selfRectTransform; }

private:
    UIPanelState _state = UIPanelState::Load;
    Ref<RectTransform> _selfRectTransform;
    Ref<CanvasGroup> _canvasGroup;
    Ref<CanvasScaler> _canvasScaler;
    Ref<Canvas> _canvas;
};

}  // namespace Core
