/// One reply button of the phone chat: the text that the player may send, and what happens when it is chosen.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "game/Code.h"

namespace Code {

class UIDialogueOption final : public Component {
public:
    static void Reflect(TypeBuilder<UIDialogueOption>& type);

    /// Shows the button with the text; its first tap afterwards calls `callback`, once.
    void Init(std::string message, std::function<void()> callback);

    const Ref<Button>& GetButton() const { return _button; }
    const Ref<Label>& Message() const { return _message; }

protected:
    void Awake() override;

private:
    void OnClick();

    Ref<Button> _button;
    Ref<Label> _message;
    std::function<void()> _callback;
};

}  // namespace Code
