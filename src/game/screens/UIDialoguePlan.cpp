/*
 * Shows an answer on a plate and reports its first tap: Initialize sets the look, makes sure of
 * the button and stores the callback that OnClick later spends.
 */
#include "game/screens/UIDialoguePlan.h"

#include <utility>

#include "engine/base/Error.h"
#include "engine/base/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Code {

void UIDialoguePlan::Reflect(TypeBuilder<UIDialoguePlan>& type) {
    type.Base<Component>()
        .Field("m_Text", &UIDialoguePlan::m_Text)
        .Field("m_Bg", &UIDialoguePlan::m_Bg)
        .Field("m_SpriteL", &UIDialoguePlan::m_SpriteL)
        .Field("m_SpriteR", &UIDialoguePlan::m_SpriteR);
}

void UIDialoguePlan::Awake() {
    if (!m_Text || !m_Bg) throw Error("the choice plate {} misses a part in its template", GetObject().Name());
}

Button& UIDialoguePlan::GetButton() {
    // The button is looked up at first need and then kept, so OnClick is connected to it once
    // however often the plate is initialized.
    if (!_button) {
        _button = GetComponent<Button>();
        if (!_button) _button = &GetObject().AddComponent<Button>();
        _button->OnClick.Connect(*this, {this, &UIDialoguePlan::OnClick});
    }
    return *_button;
}

void UIDialoguePlan::Initialize(std::string words, int position, std::function<void()> onTap) {
    m_Bg->SetSprite(position % 2 == 0 ? m_SpriteL : m_SpriteR);
    m_Text->SetText(words);
    GetButton();
    _onTap = std::move(onTap);
    GetObject().SetActive(true);
}

void UIDialoguePlan::OnClick() {
    // Emptying the field first lets onTap initialize this plate again.
    if (const std::function<void()> onTap = std::exchange(_onTap, nullptr)) onTap();
}

}  // namespace Code
