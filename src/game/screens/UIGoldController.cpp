/*
 * Keeps the gold label in step with the gold record. A payment goes into the record, and the label
 * follows from the GoldChange event, not from the payment itself, so gold paid elsewhere shows
 * here too. OnGoldChange chooses between writing the number at once and counting up to it, by a
 * flag that one change uses up. Both ways end the running count-up first, so a single writer
 * drives the label.
 */
#include "game/screens/UIGoldController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Message.h"
#include "core/panels/UIManager.h"
#include "engine/async/Wait.h"
#include "engine/base/Time.h"
#include "engine/base/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "game/config/GameTool.h"
#include "game/config/UserEventDefine.h"
#include "game/data/GameDataManager.h"
#include "game/screens/ButtonSound.h"
#include "game/screens/ChildPart.h"
#include "game/screens/RewardEffectMoveController.h"
#include "game/screens/UIMsgAds2Gold.h"
#include "sdk/SDKManager.h"

namespace Code {

void UIGoldController::Reflect(TypeBuilder<UIGoldController>& type) {
    type.Base<Component>()
        .Field("_goldFade", &UIGoldController::_goldFade)
        .Field("_duration", &UIGoldController::_duration);
}

void UIGoldController::Awake() {
    const SceneObject& self = GetObject();
    _imgGold = ChildPart<RectTransform>(self, "Img_Gold");
    _tmpGold = ChildPart<Label>(self, "Tmp_Gold");
    _btnGold = ChildPart<Button>(self, "Btn_Gold");
    _effect = ChildPart<Code::RewardEffectMoveController>(self, "RewardEffectController");
    _btnGold->OnClick.Connect(*this, {this, &UIGoldController::OnClickBtn_Gold});
    Run(ArrangeParentRow());
}

// A counter with no parent, or whose parent has no horizontal row, leaves the layout alone. The
// rebuild comes a frame later, and `row` is tested again because it may be destroyed during the
// wait.
Task<> UIGoldController::ArrangeParentRow() {
    const SceneObject* parent = GetObject().Parent();
    if (!parent) co_return;
    const Ref<HorizontalLayoutGroup> row = parent->GetComponent<HorizontalLayoutGroup>();
    if (!row) co_return;
    row->SetReverseArrangement(GameTool::HasFeature(Feature::LayoutReverse));
    co_await NextFrame();
    if (row) LayoutRebuilder::ForceRebuildLayoutImmediate(dynamic_cast<RectTransform&>(row->GetTransform()));
}

void UIGoldController::OnEnable() {
    _events.AddListener<UserEventDefine::GoldChange>({this, &UIGoldController::OnGoldChange});
    UpdateGold();
}

void UIGoldController::OnDisable() {
    _events.RemoveAllListener();
    // An ended count-up does not reach its own last lines, so `_isCounting` has to be cleared by
    // hand here and in ShowGold.
    _counting.End();
    _isCounting = false;
}

void UIGoldController::AddGold(int gold, GoldRewardType rewardType) {
    GameDataManager::Instance().GoldData().AddGold(gold, rewardType);
    // A change that a hidden counter did not hear leaves no count-up waiting for a later one.
    if (!IsActiveAndEnabled()) _goldFade = false;
}

void UIGoldController::AddGold(int gold, GoldRewardType rewardType, bool isDoGold) {
    // Set before the payment, so that a change heard while paying already finds the flag.
    _goldFade = isDoGold;
    AddGold(gold, rewardType);
}

void UIGoldController::UpdateGold() {
    ShowGold(GameDataManager::Instance().GoldData().Gold());
}

void UIGoldController::ShowGold(int gold) {
    _counting.End();
    _isCounting = false;
    Show(gold);
}

void UIGoldController::CountTo(int gold) {
    _counting.End();
    // Starts from `_shown`: a change that comes halfway through a count-up goes on from the number
    // on the label, without a jump.
    _counting.Run(CountUp(_shown, gold));
}

void UIGoldController::OnGoldChange(const IEventMessage& message) {
    const int gold = static_cast<const UserEventDefine::GoldChange&>(message).gold;
    if (!_goldFade) {
        ShowGold(gold);
        return;
    }
    _goldFade = false;
    CountTo(gold);
}

Task<> UIGoldController::CountUp(int from, int to) {
    _isCounting = true;
    // Subtracted as long long, since the difference of two ints can overflow an int.
    const long long range = static_cast<long long>(to) - from;
    float elapsed = 0;
    while (elapsed < _duration) {
        elapsed += Time::Delta();
        // Counting from 100 to 250 in 0.8 seconds, 0.2 seconds give a share of 0.25; 37.5 is cut
        // to 37 and the label shows 137. The clamp keeps a long last frame from overshooting.
        const double share = std::clamp(static_cast<double>(elapsed) / _duration, 0.0, 1.0);
        Show(static_cast<int>(from + static_cast<long long>(std::trunc(share * static_cast<double>(range)))));
        co_await NextFrame();
    }
    // Ends on the exact target, also when a duration of zero skips the loop.
    Show(to);
    _isCounting = false;
}

void UIGoldController::Show(int gold) {
    _shown = gold;
    _tmpGold->SetText(std::to_string(gold));
}

void UIGoldController::OnClickBtn_Gold() {
    Run(AskForAdGold());
}

Task<> UIGoldController::AskForAdGold() {
    MESSAGE_LOG("点击了添加金币");
    PlayButtonSound();
    const Ref<UIMsgAds2Gold> prompt = co_await UIManager::Instance().AsyncPush<UIMsgAds2Gold>(0);
    // Tapped again while the prompt is up: the first tap's question stands.
    if (!prompt) co_return;
    if (!co_await prompt->SetMessage()) co_return;
    // Holds a Ref instead of a bare `this`, because the counter may be destroyed while the ad
    // runs.
    SDK::SDKManager::ShowRewardedAd(AdPlacement, [counter = Ref<UIGoldController>(this)] {
        if (counter) {
            counter->AddGold(AdGold, GoldRewardType::ViewADReward, true);
        } else {
            GameDataManager::Instance().GoldData().AddGold(AdGold, GoldRewardType::ViewADReward);
        }
    });
}

}  // namespace Code
