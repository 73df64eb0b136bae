/// A button that opens the settings panel; the layouts put it on the screens that offer the settings.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/controls/Button.h"
#include "game/Code.h"

namespace Code {

class UIBtnSetting final : public Component {
public:
    static void Reflect(TypeBuilder<UIBtnSetting>& type);

    const Ref<Button>& SettingButton() const { return _btnSetting; }

protected:
    void Awake() override;

private:
    void OnClick();

    Ref<Button> _btnSetting;
};

}  // namespace Code
