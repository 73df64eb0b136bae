/*
 * Joins a button to a reply: Awake connects the button, Init hands over the text and callback, and
 * OnClick spends the callback.
 */
#include "game/screens/UIDialogueOption.h"

#include <utility>

#include "engine/base/Error.h"
#include "engine/base/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Code {

void UIDialogueOption::Reflect(TypeBuilder<UIDialogueOption>& type) {
    type.Base<Component>().Field("_button", &UIDialogueOption::_button).Field("_message", &UIDialogueOption::_message);
}

void UIDialogueOption::Awake() {
    if (!_button || !_message) throw Error("the reply button {} misses a part in its template", GetObject().Name());
    _button->OnClick.Connect(*this, {this, &UIDialogueOption::OnClick});
}

void UIDialogueOption::Init(std::string message, std::function<void()> callback) {
    _message->SetText(message);
    _callback = std::move(callback);
    GetObject().SetActive(true);
}

void UIDialogueOption::OnClick() {
    // Taken out before it runs, so a second tap finds nothing and a callback that calls Init again
    // keeps its new one.
    if (const std::function<void()> callback = std::exchange(_callback, nullptr)) callback();
}

}  // namespace Code
