/*
 * Runs the reward card from its showing to its closing. `SetAward` fills in the numbers, a tap
 * starts the count-down and the coin flight together, and the landing leads to `OnCoinsLanded`,
 * which closes the panel after a delay. `_isPaying` and the canvas group lock the button in
 * between, and both are reset for each showing. The count-down, the landing callback and the
 * closing delay belong to the panel's enabled scope.
 */
#include "game/screens/UIStepComplete.h"

#include <cmath>
#include <string>

#include "core/panels/UIManager.h"
#include "core/panels/UIPanelAttributes.h"
#include "engine/async/Tween.h"
#include "engine/base/TypeBuilder.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/config/BeautyPropEventDefine.h"
#include "game/config/ClipType.h"
#include "game/data/GameDataManager.h"
#include "game/managers/EffectManager.h"
#include "game/managers/GameAudioManager.h"
#include "game/screens/ChildPart.h"
#include "game/screens/RewardEffectMoveController.h"
#include "game/screens/UIGoldController.h"
#include "sdk/SDKManager.h"

namespace Code {

void UIStepComplete::Reflect(TypeBuilder<UIStepComplete>& type) {
    type.Base<BaseUIPanel>()
        .With(UIPanelLayerAttribute(UILayer::High))
        .With(UIPanelAnimParamAttribute(UIPanelAnimShowMode::Default, UIPanelAnimHideMode::Default, 0.2f, 0.2f));
}

void UIStepComplete::OnLoad() {
    BaseUIPanel::OnLoad();
    const SceneObject& self = GetObject();
    _goldController = ChildPart<UIGoldController>(self, "Top/Gold");
    _panel = &ChildPart<SceneObject>(self, "Panel")->GetTransform();
    _goldIcon = ChildPart<RectTransform>(self, "Panel/Gold/Icon");
    _goldText = ChildPart<Label>(self, "Panel/Gold/Text");
    Btn_Complete = ChildPart<Button>(self, "Panel/Btn_Complete");
    Btn_Complete->OnClick.Connect(*this, {this, &UIStepComplete::OnClickBtn_Complete});
}

void UIStepComplete::OnShowAnimStart() {
    BaseUIPanel::OnShowAnimStart();
    _isPaying = false;
}

void UIStepComplete::OnShow() {
    BaseUIPanel::OnShow();
    // Undoes what an earlier showing left behind: the tap makes the group non-interactable, and
    // `OnCoinsLanded` switches the card off.
    if (const Ref<CanvasGroup>& group = GetCanvasGroup()) {
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
    _panel->GetObject().SetActive(true);
    // Without a main camera the paper bursts at the world's origin.
    Vec3 at(0);
    if (const Camera* camera = Camera::Main()) at = camera->GetTransform().Position() + Vec3(0, 0, PaperDistance);
    EffectManager::Instance().Play(EffectMode::ColorPaper, at);
}

// The stored gold must already include the award: with 150 in the data and an award of 50 the
// counter starts at 100, and `OnCoinsLanded` counts it up to 150.
void UIStepComplete::SetAward(int value) {
    _gold = value;
    _goldText->SetText(std::to_string(value));
    _goldController->ShowGold(GameDataManager::Instance().GoldData().Gold() - value);
}

void UIStepComplete::OnClickBtn_Complete() {
    if (_isPaying) return;
    _isPaying = true;
    if (const Ref<CanvasGroup>& group = GetCanvasGroup()) group->SetInteractable(false);
    GameAudioManager::Instance().PlaySound(ClipType::GetAward);

    // The reward counts down as its coins leave; the work ends if the panel is hidden meanwhile.
    Scope& showing = WhileEnabled();
    Label* text = _goldText.Get();
    // An award of 50 stays for 0.3 s, then falls evenly over 0.9 s, so 0.75 s after the tap it
    // reads 25.
    const float from = static_cast<float>(_gold);
    Tweens::To(
        showing, [from] { return from; },
        [text](float value) { text->SetText(std::to_string(static_cast<int>(std::lround(value)))); }, 0.0f,
        CountDownTime)
        .SetEase(Ease::Linear)
        .SetDelay(CountDownDelay)
        .SetTarget(*text);
    _goldController->RewardEffectMoveController()->PlayRandomEffect(*_goldIcon, *_goldController->Img_Gold(), CoinCount,
                                                                    showing.Bind([this] { OnCoinsLanded(); }));
}

void UIStepComplete::OnCoinsLanded() {
    _goldController->CountTo(GameDataManager::Instance().GoldData().Gold());
    // Only the card goes; the panel itself stays enabled, as the delay below runs in its scope.
    _panel->GetObject().SetActive(false);
    WhileEnabled().After(CloseDelay, [this] {
        UIManager::Instance().Pop(*this);
        BeautyPropEventDefine::Fsm_EnterNextNode::SendEventMessage();
        SDK::SDKManager::ShowInterstitialAd();
    });
}

}  // namespace Code
