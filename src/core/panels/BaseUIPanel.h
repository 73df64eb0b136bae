/// The base of every panel class: the lifecycle's defaults, a log line at each step, and two minutes in the hidden
/// pool before the UI manager destroys a popped panel.
///
/// A panel is a component on the root of its template. Its class overrides the lifecycle operations, calling the
/// base form first, binds its children by their paths in `OnLoad` and fills itself in `OnShowAnimStart`.
#pragma once

#include "core/Core.h"
#include "core/panels/UIPanelActivateAnimation.h"

namespace Core {

class BaseUIPanel : public UIPanelActivateAnimation {
public:
    static void Reflect(TypeBuilder<BaseUIPanel>& type);

    float AutoRecycleTime() const override { return 120; }

    void OnLoad() override;
    void OnShow() override;
    void OnPause() override;
    void OnReShow() override;
    /// Also hides the panel's object.
    void OnHide() override;
    void OnExit() override;

private:
    void LogState(std::string_view format) const;
};

}  // namespace Core
