/*
 * Turns a tap into a task that asks, waits for the answer and then leaves. The task's handle
 * doubles as the lock: while it runs, a further tap returns before the sound and starts no second
 * question.
 */
#include "game/screens/UIBtnHome.h"

#include "core/panels/UIManager.h"
#include "engine/base/Error.h"
#include "engine/base/TypeBuilder.h"
#include "game/config/UserEventDefine.h"
#include "game/screens/ButtonSound.h"

namespace Code {

void UIBtnHome::Reflect(TypeBuilder<UIBtnHome>& type) {
    type.Base<Component>();
}

void UIBtnHome::Awake() {
    _btnHome = GetComponent<Button>();
    if (!_btnHome) throw Error("the home button {} has no button", GetObject().Name());
    _btnHome->OnClick.Connect(*this, {this, &UIBtnHome::OnClick});
}

void UIBtnHome::OnClick() {
    if (IsAsking()) return;
    PlayButtonSound();
    _asking = Run(AskAndGoHome());
}

Task<> UIBtnHome::AskAndGoHome() {
    UIManager& panels = UIManager::Instance();
    if (!co_await panels.ShowMsg(Question, Confirm, Cancel, Title)) co_return;
    // Reached only on confirm; the panels go before the scene change is announced.
    panels.PopAll();
    UserEventDefine::ChangeScene::SendEventMessage("Home", 0);
}

}  // namespace Code
