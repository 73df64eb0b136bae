#include "game/screens/UIBtnSetting.h"

#include "core/panels/UIManager.h"
#include "engine/base/Error.h"
#include "engine/base/TypeBuilder.h"
#include "game/screens/ButtonSound.h"
#include "game/screens/UISetting.h"

namespace Code {

void UIBtnSetting::Reflect(TypeBuilder<UIBtnSetting>& type) {
    type.Base<Component>();
}

void UIBtnSetting::Awake() {
    _btnSetting = GetComponent<Button>();
    if (!_btnSetting) throw Error("the settings button {} has no button", GetObject().Name());
    _btnSetting->OnClick.Connect(*this, {this, &UIBtnSetting::OnClick});
}

void UIBtnSetting::OnClick() {
    PlayButtonSound();
    // A second tap while the panel opens is refused by the panel stack.
    Run([]() -> Task<> { co_await UIManager::Instance().AsyncPush<UISetting>(); });
}

}  // namespace Code
