/*
 * Runs the animated panel's own lifecycle step first at each stage, then logs the panel's name and
 * state, so a logged state is the one that the step left behind.
 */
#include "core/panels/BaseUIPanel.h"

#include <fmt/format.h>

#include "core/Message.h"
#include "engine/base/Enum.h"
#include "engine/base/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Core {

void BaseUIPanel::Reflect(TypeBuilder<BaseUIPanel>& type) {
    type.Base<UIPanelActivateAnimation>();
}

void BaseUIPanel::LogState(std::string_view format) const {
    // The format is known only at run time, hence `fmt::runtime`: {0} takes the object's name and
    // {1} the state's, and a malformed string throws here instead of failing to compile.
    MESSAGE_LOG(fmt::format(fmt::runtime(format), GetObject().Name(), EnumName(State())));
}

void BaseUIPanel::OnLoad() {
    UIPanelActivateAnimation::OnLoad();
    LogState("<color=red>{0}</color> 创建成功 当前状态{1}");
}

void BaseUIPanel::OnShow() {
    UIPanelActivateAnimation::OnShow();
    LogState("<color=red>{0}</color>显示   当前状态{1}");
}

void BaseUIPanel::OnPause() {
    UIPanelActivateAnimation::OnPause();
    LogState("<color=red>{0}</color>暂停   当前状态{1}");
}

void BaseUIPanel::OnReShow() {
    UIPanelActivateAnimation::OnReShow();
    LogState("<color=red>{0}</color>恢复   当前状态{1}");
}

void BaseUIPanel::OnHide() {
    UIPanelActivateAnimation::OnHide();
    GetObject().SetActive(false);
    LogState("<color=red>{0}</color> 隐藏  当前状态{1}");
}

void BaseUIPanel::OnExit() {
    UIPanelActivateAnimation::OnExit();
    LogState("<color=red>{0}</color>销毁   当前状态{1}");
}

}  // namespace Core
