/*
 * Presents a guest's make-over and steers it through the controller that InitData hands over. The
 * controller's full index picks the stage and its half index the sub-step; UpdateItems draws the
 * step bar from them, and the buttons move them before sending the message that starts the
 * neighbouring step. The steps answer with messages that show or hide the item list, hints and
 * buttons, and a tapped item goes back to them through the list's strategy. Waiting work runs in
 * scopes for the list, the step, the visit and the photo, while _busy holds off taps.
 */
#include "game/screens/UIGame.h"

#include <algorithm>
#include <climits>
#include <utility>

#include <fmt/format.h>

#include "core/Message.h"
#include "core/panels/UIManager.h"
#include "core/panels/UIPanelAttributes.h"
#include "core/resources/ResManager.h"
#include "engine/base/Error.h"
#include "engine/base/Random.h"
#include "engine/base/TypeBuilder.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "game/config/BeautyPropEventDefine.h"
#include "game/config/UIEventDefine.h"
#include "game/config/tables/PropInfo.h"
#include "game/data/GameDataManager.h"
#include "game/screens/ButtonSound.h"
#include "game/screens/UIGameComplete.h"
#include "game/screens/UIMsgAds.h"
#include "game/screens/UIStepComplete.h"
#include "game/visit/Fsm_BaseBeautyPropNode.h"
#include "sdk/SDKManager.h"

namespace Code {

namespace {

/// The item index of no choice.
constexpr int NoChoice = INT_MIN;

// Finds a part by its child path and throws at load when the object or its component is absent,
// naming which of the two it was, so the other methods can use the part unchecked.
template <class T>
Ref<T> Part(const SceneObject& panel, std::string_view path) {
    const Ref<SceneObject> object = panel.Find(path);
    if (!object) throw Error("the make-over screen's template has no {}", path);
    const Ref<T> part = object->GetComponent<T>();
    if (!part) throw Error("the make-over screen's {} has no {}", path, ShortTypeName(typeid(T)));
    return part;
}

template <class T>
Ref<T> Required(const Ref<T>& part, std::string_view field) {
    if (!part) throw Error("the make-over screen's template sets no {}", field);
    return part;
}

}  // namespace

void UIGame::Reflect(TypeBuilder<UIGame>& type) {
    type.Base<BaseUIPanel>()
        .With(UIPanelLayerAttribute(UILayer::Middle))
        .With(UIPanelAnimParamAttribute(UIPanelAnimShowMode::Default, UIPanelAnimHideMode::CenterToRight, 0.2f, 0.3f))
        .Field("_propStepParent", &UIGame::_propStepParent)
        .Field("_propItemParent", &UIGame::_propItemParent)
        .Field("_stepItemTemplate", &UIGame::_stepItemTemplate)
        .Field("_propItemTemplate", &UIGame::_propItemTemplate)
        .Field("_fingerLoopNode", &UIGame::_fingerLoopNode)
        .Field("_fingerMoveNode", &UIGame::_fingerMoveNode)
        .Field("BtnHome", &UIGame::_btnHome)
        .Field("_stepLabel", &UIGame::_stepLabel);
}

// The lifecycle.

void UIGame::OnLoad() {
    BaseUIPanel::OnLoad();
    const SceneObject& self = GetObject();
    Txt_Step = Part<Label>(self, "Txt_Step");
    Btn_Reset = Part<Button>(self, "Btn_/Reset");
    Btn_Last = Part<Button>(self, "Btn_/Last");
    Btn_Next = Part<Button>(self, "Btn_/Next");
    Btn_StepComplete = Part<Button>(self, "Btn_/StepComplete");
    Btn_GameComplete = Part<Button>(self, "Btn_/GameComplete");
    Btn_LookAds2Skip = Part<Button>(self, "Btn_/LookAds2Skip");
    if (!_stepLabel) _stepLabel = Ref<SceneObject>(Txt_Step->GetObject());

    Btn_Reset->OnClick.Connect(*this, {this, &UIGame::OnClickReset});
    Btn_Last->OnClick.Connect(*this, {this, &UIGame::OnClickLast});
    Btn_Next->OnClick.Connect(*this, {this, &UIGame::OnClickNext});
    Btn_StepComplete->OnClick.Connect(*this, {this, &UIGame::OnClickStepComplete});
    Btn_GameComplete->OnClick.Connect(*this, {this, &UIGame::OnClickGameComplete});
    Btn_LookAds2Skip->OnClick.Connect(*this, {this, &UIGame::OnClickLookAds2Skip});

    _propStepPool = std::make_unique<ObjPool<GameStepItem>>(Required(_propStepParent, "_propStepParent"),
                                                            Required(_stepItemTemplate, "_stepItemTemplate"));
    const Ref<ScrollRect>& list = Required(_propItemParent, "_propItemParent");
    if (!list->Content()) throw Error("the make-over screen's item list has no content");
    _propItemPool = std::make_unique<ObjPool<GamePropItem>>(Ref<Transform>(*list->Content()),
                                                            Required(_propItemTemplate, "_propItemTemplate"));
    Required(_fingerLoopNode, "_fingerLoopNode");
    Required(_fingerMoveNode, "_fingerMoveNode");
    Required(_btnHome, "BtnHome");

    // In the order the steps' messages are listed; the list's own names would hide the messages'.
    _eventGroup.AddListener<UIEventDefine::ShowItemList>({this, &UIGame::OnShowItemList});
    _eventGroup.AddListener<UIEventDefine::HideItemList>({this, &UIGame::OnHideItemList});
    _eventGroup.AddListener<UIEventDefine::ShowFingerTips>({this, &UIGame::OnShowFingerTips});
    _eventGroup.AddListener<UIEventDefine::LookAds2SkipButton>({this, &UIGame::OnLookAds2SkipButton});
    _eventGroup.AddListener<UIEventDefine::ResetButton>({this, &UIGame::OnResetButton});
    _eventGroup.AddListener<BeautyPropEventDefine::Fsm_OnReset>({this, &UIGame::OnStepReset});
}

void UIGame::OnShowAnimStart() {
    BaseUIPanel::OnShowAnimStart();
    // OpenPhoto goes on after this panel has been popped, so OnHide leaves its scope alone and the
    // next showing ends it.
    _photo.End();
    for (const Ref<Button>* button :
         {&Btn_Reset, &Btn_Last, &Btn_Next, &Btn_StepComplete, &Btn_GameComplete, &Btn_LookAds2Skip}) {
        Show(*button, false);
    }
    _stepLabel->SetActive(false);
    _propStepParent->GetObject().SetActive(false);
    _propItemParent->GetObject().SetActive(false);
    _fingerLoopNode->SetActive(false);
    _fingerMoveNode->SetActive(false);
    _btnHome->GetObject().SetActive(false);
    // A showing that ended under the reward panel left the screen see-through.
    GetCanvasGroup()->SetAlpha(1);
    GetCanvasGroup()->SetBlocksRaycasts(true);
    isComplete = false;
    _busy = false;
}

void UIGame::OnPause() {
    BaseUIPanel::OnPause();
    // Under the reward panel the salon is seen whole; a prompt or a message box leaves the screen in sight.
    Ref<UIStepComplete> reward;
    if (!UIManager::Instance().TryPeek(reward)) return;
    GetCanvasGroup()->SetAlpha(0);
    // The unseen buttons must take no taps either; OnReShow gives back both the sight and the
    // taps.
    GetCanvasGroup()->SetBlocksRaycasts(false);
}

void UIGame::OnReShow() {
    BaseUIPanel::OnReShow();
    GetCanvasGroup()->SetAlpha(1);
    GetCanvasGroup()->SetBlocksRaycasts(true);
}

void UIGame::OnHide() {
    BaseUIPanel::OnHide();
    HideItemList();
    RecycleStepCells();
    ResManager& resources = ResManager::Instance();
    for (const auto& [stage, icons] : _beautyPropIconDict) {
        for (const std::shared_ptr<Sprite>& icon : icons) resources.UnloadAsset(icon);
    }
    _beautyPropIconDict.clear();
    resources.UnloadAsset(std::exchange(_notSelectBg, nullptr));
    resources.UnloadAsset(std::exchange(_selectBg, nullptr));
    // Lowered again so that the next visit's first list waits for backgrounds loaded anew.
    _backgroundsLoaded = false;
    // An ID of 0 means that no InitData came since the last hide, so there is no attempt to
    // report; isComplete is true once the final button has been offered.
    if (!isComplete && _curSelectCharacterID != 0) {
        // Left unfinished. The driver may be gone already, with the salon: the step is the one seen last.
        RememberStage();
        SDK::SDKManager::NewProgressionEvent(_curSelectCharacterID, _stage, SDK::ProgressionStatus::Fail);
        SDK::SDKManager::TrackGameLevel(_curSelectCharacterID, SDK::LevelStatus::Failed);
        HideFingerTips();
    }
    _visit.End();
    _gameController = nullptr;
    _curSelectCharacterID = 0;
    _stage.clear();
}

void UIGame::OnExit() {
    BaseUIPanel::OnExit();
    // The listeners date from OnLoad, not from a showing, so hiding the panel must leave them in
    // place.
    _eventGroup.RemoveAllListener();
}

// What the driver calls.

void UIGame::InitData(GameController& controller, int characterID) {
    _gameController = Ref<GameController>(controller);
    _curSelectCharacterID = characterID;
    RememberStage();
    // A cell for every sub-step, its icon put in when it has loaded.
    _beautyPropIconDict.clear();
    for (const auto& [stage, props] : controller.GuestPropInfoMap()) {
        // The empty slots also give UpdateItems its count, so the bar has its full length before
        // the first icon arrives.
        _beautyPropIconDict[stage].assign(props.size(), nullptr);
    }
    _visit.Run(LoadIcons(_gameController));
    _visit.Run(LoadBackgrounds());
}

Task<> UIGame::LoadIcons(Ref<GameController> controller) {
    // What to load is taken first: the driver, and its chain, may go with the salon while the loads run.
    struct Wanted {
        int Stage;
        std::size_t Step;
        int Prop;
        std::string Icon;
    };
    std::vector<Wanted> wanted;
    for (const auto& [stage, props] : controller->GuestPropInfoMap()) {
        for (std::size_t i = 0; i < props.size(); ++i) wanted.push_back({stage, i, props[i]->Id, props[i]->Icon});
    }
    // One after another, so that a slow icon never lets a later one overtake it in the bar.
    for (const Wanted& icon : wanted) {
        if (icon.Icon.empty()) {
            MESSAGE_ERROR(fmt::format("未配置道具id为{0}图片路径", icon.Prop));
            continue;
        }
        std::shared_ptr<Sprite> sprite;
        try {
            sprite = co_await ResManager::Instance().AsyncLoadSprite(icon.Icon);
        } catch (const std::exception& failure) {
            MESSAGE_ERROR(fmt::format("the icon {} of prop {} did not load: {}", icon.Icon, icon.Prop, failure.what()));
        }
        _beautyPropIconDict[icon.Stage][icon.Step] = std::move(sprite);
        RefreshStepIcons();
    }
}

Task<> UIGame::LoadBackgrounds() {
    ResManager& resources = ResManager::Instance();
    _notSelectBg = co_await resources.AsyncLoadSprite(NormalBackground);
    _selectBg = co_await resources.AsyncLoadSprite(SelectedBackground);
    // Raised after both loads have returned, as FillItemList makes no cell before it.
    _backgroundsLoaded = true;
}

void UIGame::ShowItemParent() {
    _propStepParent->GetObject().SetActive(true);
    _stepLabel->SetActive(true);
}

void UIGame::UpdateItems() {
    GameController* controller = Controller();
    if (!controller) return;
    const int full = controller->FullIndex();
    const int half = controller->HalfIndex();
    RememberStage();
    Txt_Step->SetText(fmt::format("Step {}", full + 1));
    RecycleStepCells();
    const auto icons = _beautyPropIconDict.find(full);
    const std::size_t count = icons == _beautyPropIconDict.end() ? 0 : icons->second.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Ref<GameStepItem> cell = _propStepPool->Request();
        cell->Reset();
        // Sub-steps before the cursor count as done: at half 2 of four cells, 0 and 1 are marked
        // complete, 2 is scaled as the current one below and 3 stays plain.
        cell->UpdateIsComplete(static_cast<int>(i) < half);
        _activateProcessItemSteps.push_back(cell);
    }
    // Set after RecycleStepCells, which puts it back to -1, and before the refresh that looks the
    // icons up by it.
    _barStage = full;
    RefreshStepIcons();
    if (!_activateProcessItemSteps.empty()) _activateProcessItemSteps.back()->UpdateInterval(false);
    if (GameStepItem* current = StepCell(half)) current->UpdateScale(true);
    RebuildStepBar();
}

void UIGame::ShowHalfStepCompleteButton(bool isShowLastButton) {
    Show(Btn_StepComplete, false);
    Show(Btn_Next, true);
    Show(Btn_Last, isShowLastButton);
}

void UIGame::ShowFullStepCompleteButton(bool isShowLastButton) {
    Show(Btn_StepComplete, true);
    Show(Btn_Next, false);
    Show(Btn_Last, isShowLastButton);
}

void UIGame::ShowGameCompleteButton() {
    // From here OnHide no longer reports a failed attempt; HideCompleteButtons turns that back.
    isComplete = true;
    Show(Btn_GameComplete, true);
}

void UIGame::HideCompleteButtons() {
    isComplete = false;
    Show(Btn_Next, false);
    Show(Btn_StepComplete, false);
    Show(Btn_GameComplete, false);
    Show(Btn_Last, false);
}

void UIGame::ShowHomeButton(bool show) {
    _btnHome->GetObject().SetActive(show);
}

// The buttons.

void UIGame::OnClickNext() {
    // _busy is up while a panel is being opened or answered and during the camera's move, when a
    // tap would start a second action on top of the first.
    if (_busy) return;
    PlayButtonSound();
    EnterNextHalfStep(true);
}

// Moves on inside the stage, with the bar and the index first and the message to the chain after
// them. There is no check for the stage's end: OnSkipRewarded makes it before calling, and
// OnClickNext depends on its button being offered only where a sub-step follows. The skip passes
// false because an ad has just been watched.
void UIGame::EnterNextHalfStep(bool showInterstitial) {
    GameController* controller = Controller();
    if (!controller) return;
    const int half = controller->HalfIndex();
    if (GameStepItem* cell = StepCell(half)) {
        cell->UpdateScale(false);
        cell->UpdateIsComplete(true);
    }
    controller->SetHalfIndex(half + 1);
    if (GameStepItem* cell = StepCell(controller->HalfIndex())) cell->UpdateScale(true);
    RebuildStepBar();
    Show(Btn_Next, false);
    Show(Btn_Last, false);
    Show(Btn_Reset, false);
    // The list goes before the next step starts, which may show its own at once.
    HideItemList();
    // Ends what was bound to the step being left, such as the reward of a skip ad still running,
    // before the next step starts.
    _step.End();
    // The index has moved, so this records the new step's name for a report from OnHide.
    RememberStage();
    BeautyPropEventDefine::Fsm_EnterNextNode::SendEventMessage();
    if (showInterstitial) SDK::SDKManager::ShowInterstitialAd();
}

void UIGame::OnClickLast() {
    if (_busy) return;
    PlayButtonSound();
    Show(Btn_Next, false);
    Show(Btn_StepComplete, false);
    Show(Btn_Last, false);
    Show(Btn_Reset, false);
    GameController* controller = Controller();
    if (!controller) return;
    const int full = controller->FullIndex();
    const int half = controller->HalfIndex();
    if (full == 0 && half == 0) return;
    // Inside a stage the bar stays and two cells change: from half 2 to 1, cell 2 loses its
    // emphasis, and cell 1 gains it and counts as undone again.
    if (half > 0) {
        if (GameStepItem* cell = StepCell(half)) cell->UpdateScale(false);
        controller->SetHalfIndex(half - 1);
        if (GameStepItem* cell = StepCell(controller->HalfIndex())) {
            cell->UpdateScale(true);
            cell->UpdateIsComplete(false);
        }
        RebuildStepBar();
    } else {
        // At a stage's first sub-step the way back leads to the last one of the stage before: from
        // full 1, half 0 to full 0, half 2 when stage 0 has three nodes. The bar belongs to
        // another stage then and is built anew.
        controller->SetFullIndex(full - 1);
        controller->SetHalfIndex(static_cast<int>(controller->GuestPropNodeMap().at(full - 1).size()) - 1);
        UpdateItems();
    }
    HideItemList();
    _step.End();
    RememberStage();
    BeautyPropEventDefine::Fsm_EnterLastNode::SendEventMessage();
}

void UIGame::OnClickReset() {
    if (_busy) return;
    PlayButtonSound();
    // The message comes back to OnStepReset, which forgets a single choice; otherwise SelectSingle
    // would pass over a tap on the same item as already chosen.
    BeautyPropEventDefine::Fsm_OnReset::SendEventMessage();
    Show(Btn_Reset, false);
    for (const Ref<GamePropItem>& cell : _activatePropItems) cell->NotSelect();
}

void UIGame::OnClickStepComplete() {
    if (_busy) return;
    PlayButtonSound();
    _visit.Run(CompleteStage());
}

// Ends a stage, from its button or from a skipped last sub-step, and opens the reward. _busy stays
// up until the panel has come or failed to come.
Task<> UIGame::CompleteStage() {
    GameController* controller = Controller();
    if (!controller) co_return;
    _busy = true;
    Show(Btn_StepComplete, false);
    Show(Btn_Last, false);
    Show(Btn_Reset, false);
    // The choice, the gold and the cursor reach the save together, before anything else can happen.
    const int gold = controller->CompleteStage();
    _step.End();
    UpdateItems();
    HideItemList();
    const Ref<UIStepComplete> reward = co_await UIManager::Instance().AsyncPush<UIStepComplete>();
    _busy = false;
    if (!reward) {
        // Without the panel that would let it go on, the chain goes on at once.
        BeautyPropEventDefine::Fsm_EnterNextNode::SendEventMessage();
        co_return;
    }
    reward->SetAward(gold);
}

void UIGame::OnClickLookAds2Skip() {
    if (_busy) return;
    PlayButtonSound();
    _visit.Run(AskToSkip());
}

Task<> UIGame::AskToSkip() {
    _busy = true;
    const Ref<UIMsgAds> prompt = co_await UIManager::Instance().AsyncPush<UIMsgAds>();
    if (!prompt) {
        _busy = false;
        co_return;
    }
    const bool yes = co_await prompt->SetMessage();
    _busy = false;
    // Fetched only after the prompt is answered, since the driver may have gone while it was open.
    GameController* controller = Controller();
    if (!yes || !controller) co_return;
    // The step is remembered to be compared when the reward comes, by which time another one may
    // be current.
    const Fsm_BaseBeautyPropNode* step = controller->CurrentStep();
    SDK::SDKManager::ShowRewardedAd("Skip", _step.Bind([this, step] { OnSkipRewarded(step); }), nullptr);
}

void UIGame::OnSkipRewarded(const Fsm_BaseBeautyPropNode* step) {
    GameController* controller = Controller();
    // Only the step that asked, and only while its work is still to do.
    if (!controller || !step || controller->CurrentStep() != step || step->IsDone() || _busy) return;
    Show(Btn_LookAds2Skip, false);
    // Sent while the cursor still stands on the skipped step, before either way on moves it.
    BeautyPropEventDefine::Fsm_OnSkip::SendEventMessage();
    const int steps = static_cast<int>(controller->GuestPropNodeMap().at(controller->FullIndex()).size());
    // With three nodes, a skip at half 1 goes on to 2, and one at half 2 completes the stage and
    // opens its reward.
    if (controller->HalfIndex() + 1 < steps) {
        EnterNextHalfStep(false);
    } else {
        _visit.Run(CompleteStage());
    }
}

void UIGame::OnClickGameComplete() {
    GameController* controller = Controller();
    if (_busy || !controller) return;
    // Not lowered in this method: the screen is about to close, and OnShowAnimStart lowers it for
    // the next showing.
    _busy = true;
    HideItemList();
    Show(Btn_GameComplete, false);
    _btnHome->GetObject().SetActive(false);
    // The photo gets its own scope because OpenPhoto pops this panel, whose OnHide ends the
    // visit's scope, and must still push the next panel afterwards.
    controller->MoveCameraToTakePicturePosition(_visit.Bind([this] { _photo.Run(OpenPhoto()); }));
}

Task<> UIGame::OpenPhoto() {
    UIManager& panels = UIManager::Instance();
    panels.Pop(*this);
    co_await panels.AsyncPush<UIGameComplete>();
}

// The messages of the steps.

void UIGame::OnShowItemList(const IEventMessage& message) {
    const auto& show = static_cast<const UIEventDefine::ShowItemList&>(message);
    HideItemList();
    if (!show.Strategy) {
        MESSAGE_ERROR("an item list was asked for without its items");
        return;
    }
    // Kept before the filling starts, so that HideItemList can release it even while the icons are
    // loading.
    _itemShowStrategy = show.Strategy;
    _list.Run(FillItemList(show.Strategy, show.Random));
}

// Fills the list once the backgrounds and the strategy's icons are there. The strategy is held by
// value, so it lives through the waits even if the field lets go of it. Cells are added in icon
// order, because ItemCell takes an item index as a place in _activatePropItems.
Task<> UIGame::FillItemList(std::shared_ptr<IItemShowStrategy> strategy, bool random) {
    co_await Until([this] { return _backgroundsLoaded; });
    co_await strategy->LoadIcon();
    _propItemParent->StopMovement();
    _propItemParent->SetHorizontalNormalizedPosition(0);
    _propItemParent->GetObject().SetActive(true);
    const IItemShowStrategy::Icons& icons = strategy->IconList();
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const Ref<GamePropItem> cell = _propItemPool->Request();
        cell->GetTransform().SetLocalScale(Vec3(1));
        cell->GetObject().SetAsLastSibling();
        _activatePropItems.push_back(cell);
        // The saved flag is enough here, as HideItemList has emptied the items lent for a list.
        cell->Init(*this, static_cast<int>(i), UnlockFlag(static_cast<int>(i)));
        cell->NotSelect();
        cell->SetSprite(icons[i]);
    }
    if (random) {
        // Each cell keeps its item index; only the order shown changes.
        std::vector<std::pair<float, int>> order;
        for (std::size_t i = 0; i < _activatePropItems.size(); ++i) {
            order.emplace_back(Random::Value(), static_cast<int>(i));
        }
        // Sorted by random key: 0.7, 0.2 and 0.5 for items 0, 1 and 2 put them in the order 1, 2,
        // 0, and sending each to the end in turn shows them so.
        std::ranges::sort(order);
        for (const auto& [key, index] : order)
            _activatePropItems[static_cast<std::size_t>(index)]->GetObject().SetAsLastSibling();
    }
    // A new list starts with nothing chosen, so the first tap on it is never taken for a repeat.
    strategy->SetSingle_Index(NoChoice);
    // A list of groups opens on what the step says the guest wears already, so that a tap on it takes it off; a
    // choice without a cell in the list is dropped.
    const std::map<int, int> chosen = strategy->Multiple_Index();
    for (const auto& [group, item] : chosen) {
        if (GamePropItem* cell = ItemCell(item)) {
            cell->Select();
        } else {
            strategy->Multiple_RemoveSelectPropEnum(group);
        }
    }
    if (const Ref<RectTransform>& content = _propItemParent->Content()) {
        LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    }
}

void UIGame::OnHideItemList(const IEventMessage& /*message*/) {
    HideItemList();
}

void UIGame::HideItemList() {
    // A filling still in progress stops first, or it could add cells after the list is cleared.
    // With no list up, the rest finds no cells and no strategy, so the method may be called again.
    _list.End();
    if (_propItemParent) {
        _propItemParent->GetObject().SetActive(false);
        _propItemParent->StopMovement();
    }
    for (auto cell = _activatePropItems.rbegin(); cell != _activatePropItems.rend(); ++cell) {
        if (*cell) _propItemPool->Recycle(*cell);
    }
    _activatePropItems.clear();
    _propUnlockIndexes.clear();
    if (_propItemParent) _propItemParent->SetHorizontalNormalizedPosition(0);
    ReleaseStrategy();
}

void UIGame::ReleaseStrategy() {
    // The field is emptied before Release, so a call that comes back here from inside it finds
    // nothing to release twice.
    if (const std::shared_ptr<IItemShowStrategy> strategy = std::exchange(_itemShowStrategy, nullptr)) {
        strategy->Release();
    }
}

void UIGame::OnShowFingerTips(const IEventMessage& message) {
    const auto& tips = static_cast<const UIEventDefine::ShowFingerTips&>(message);
    const Ref<SceneObject>* hint = tips._path == EFingerPath::Loop   ? &_fingerLoopNode
                                   : tips._path == EFingerPath::Move ? &_fingerMoveNode
                                                                     : nullptr;
    if (!hint || (*hint)->IsActiveSelf() == tips._show) return;
    (*hint)->SetActive(tips._show);
}

void UIGame::OnLookAds2SkipButton(const IEventMessage& message) {
    bool visual = static_cast<const UIEventDefine::LookAds2SkipButton&>(message).visual;
    // The visit's last step is never skipped: its end is the photo.
    if (GameController* controller = Controller(); visual && controller) {
        const Fsm_BaseBeautyPropNode* step = controller->CurrentStep();
        // No current step hides the button too; without a controller the message's own value
        // stands.
        visual = step && !step->IsCompleteNode();
    }
    Show(Btn_LookAds2Skip, visual);
}

void UIGame::OnResetButton(const IEventMessage& message) {
    Show(Btn_Reset, static_cast<const UIEventDefine::ResetButton&>(message).visual);
}

void UIGame::OnStepReset(const IEventMessage& /*message*/) {
    if (_itemShowStrategy && _itemShowStrategy->SelectMode() == SelectMode::Single) {
        _itemShowStrategy->SetSingle_Index(NoChoice);
    }
}

// The item list.

bool UIGame::UnlockFlag(int itemIndex) const {
    GameController* controller = Controller();
    // A missing controller, node, prop or item counts as locked, as does a stored false.
    if (!controller || !controller->CurrentPropNode()) return false;
    const auto& unlocks = GameDataManager::Instance().GameData().BeautyPropUnlockInfoDict;
    const auto prop = unlocks.find(controller->CurPropId());
    if (prop == unlocks.end()) return false;
    const auto item = prop->second.find(itemIndex);
    return item != prop->second.end() && item->second;
}

bool UIGame::IsUnlocked(int itemIndex) const {
    // The second part covers shop items, which an ad opens for the present list without a mark in
    // the save.
    return UnlockFlag(itemIndex) || std::ranges::find(_propUnlockIndexes, itemIndex) != _propUnlockIndexes.end();
}

void UIGame::OnClickItem(int itemIndex) {
    if (_busy || !_itemShowStrategy || !ItemCell(itemIndex)) return;
    if (!IsUnlocked(itemIndex)) {
        // A locked item is chosen only after the ad's reward. The callback is bound to the list's
        // scope, which HideItemList ends, because the index means an item of this list.
        SDK::SDKManager::ShowRewardedAd("Item", _list.Bind([this, itemIndex] { OnItemUnlocked(itemIndex); }), nullptr);
        return;
    }
    SelectItem(itemIndex);
}

void UIGame::SelectItem(int itemIndex) {
    if (_itemShowStrategy->SelectMode() == SelectMode::Multiple) {
        SelectMultiple(itemIndex);
    } else {
        SelectSingle(itemIndex);
    }
    if (GameController* controller = Controller(); controller && controller->CurrentPropNode()) {
        SDK::SDKManager::NewDesignEvent("Button:Item:" + controller->CurPropName());
    }
}

void UIGame::SelectSingle(int itemIndex) {
    const std::shared_ptr<IItemShowStrategy> strategy = _itemShowStrategy;
    // A repeat leaves the buttons alone; a real change hides them until they are asked for again.
    if (itemIndex == strategy->Single_Index()) {
        MESSAGE_LOG("选择了相同的道具,跳过");
        return;
    }
    Show(Btn_Last, false);
    Show(Btn_Next, false);
    Show(Btn_StepComplete, false);
    Show(Btn_GameComplete, false);
    if (!IsUnlocked(itemIndex)) return;
    // NoChoice, like an index outside the list, has no cell to unmark. The old index is read
    // before the new one replaces it.
    if (GamePropItem* previous = ItemCell(strategy->Single_Index())) previous->NotSelect();
    strategy->SetSingle_Index(itemIndex);
    ItemCell(itemIndex)->Select();
    // The step may hide the list, and so let go of the strategy, from inside its callback.
    if (const IItemShowStrategy::Callback& chosen = strategy->SelectedBack()) chosen(itemIndex);
}

// Tells the step of the tap first, then updates the groups, where a group holds at most one item.
// If group 1 holds item 5, a tap on 5 clears the group and a tap on 7 of the same group moves the
// mark from 5 to 7; an empty group simply takes the item. The step hears of each of these taps,
// including the one that takes a choice off.
void UIGame::SelectMultiple(int itemIndex) {
    const std::shared_ptr<IItemShowStrategy> strategy = _itemShowStrategy;
    if (!IsUnlocked(itemIndex)) return;
    if (const IItemShowStrategy::Callback& chosen = strategy->SelectedBack()) chosen(itemIndex);
    // The callback may have hidden or replaced the list, and then the index no longer means a cell
    // of this one.
    if (strategy != _itemShowStrategy) return;
    int group = 0;
    // Also fills in the item's group, which the branch for an empty group depends on.
    if (strategy->Multiple_CheckPropEnumIsSelect(itemIndex, group)) {
        const int previous = strategy->Multiple_Index().at(group);
        if (GamePropItem* cell = ItemCell(previous)) cell->NotSelect();
        if (previous == itemIndex) {
            // A second tap takes the group's choice off.
            strategy->Multiple_RemoveSelectPropEnum(group);
        } else {
            strategy->Multiple_SelectPropEnum(group, itemIndex);
            ItemCell(itemIndex)->Select();
        }
    } else {
        ItemCell(itemIndex)->Select();
        strategy->Multiple_SelectPropEnum(group, itemIndex);
    }
}

void UIGame::OnItemUnlocked(int itemIndex) {
    GameController* controller = Controller();
    GamePropItem* cell = ItemCell(itemIndex);
    if (!controller || !cell || !_itemShowStrategy || !controller->CurrentPropNode()) return;
    const int propId = controller->CurPropId();
    const PropInfo& prop = *controller->GuestPropInfoMap()
                                .at(controller->FullIndex())
                                .at(static_cast<std::size_t>(controller->HalfIndex()));
    if (!prop.Shop) {
        GameData& data = GameDataManager::Instance().GameData();
        data.BeautyPropUnlockInfoDict[propId][itemIndex] = true;
        data.Save();
    } else if (std::ranges::find(_propUnlockIndexes, itemIndex) == _propUnlockIndexes.end()) {
        // A shop's item stays the shop's: the ad lends it for this list only.
        _propUnlockIndexes.push_back(itemIndex);
    }
    // The unlock is on record by now, which SelectItem needs: both ways of choosing ask IsUnlocked
    // again.
    cell->Init(*this, itemIndex, true);
    SelectItem(itemIndex);
}

GamePropItem* UIGame::ItemCell(int itemIndex) const {
    // Four cells accept 0 to 3. NoChoice falls below the range, and callers take null as no such
    // item.
    if (itemIndex < 0 || itemIndex >= static_cast<int>(_activatePropItems.size())) return nullptr;
    return _activatePropItems[static_cast<std::size_t>(itemIndex)].Get();
}

// The step bar.

void UIGame::RefreshStepIcons() {
    // The -1 that stands for no bar finds no icons, so an icon that loads before the first
    // UpdateItems is just kept.
    const auto icons = _beautyPropIconDict.find(_barStage);
    if (icons == _beautyPropIconDict.end()) return;
    for (std::size_t i = 0; i < _activateProcessItemSteps.size() && i < icons->second.size(); ++i) {
        const Ref<Engine::Image>& image = _activateProcessItemSteps[i]->Image();
        if (!image) continue;
        image->SetSprite(icons->second[i]);
        // A cell without its icon shows its circle alone.
        image->SetEnabled(icons->second[i] != nullptr);
    }
}

void UIGame::RecycleStepCells() {
    for (auto cell = _activateProcessItemSteps.rbegin(); cell != _activateProcessItemSteps.rend(); ++cell) {
        if (*cell) _propStepPool->Recycle(*cell);
    }
    _activateProcessItemSteps.clear();
    _barStage = -1;
}

// Null past either end lets callers step beyond the last cell without a check of their own.
GameStepItem* UIGame::StepCell(int halfIndex) const {
    if (halfIndex < 0 || halfIndex >= static_cast<int>(_activateProcessItemSteps.size())) return nullptr;
    return _activateProcessItemSteps[static_cast<std::size_t>(halfIndex)].Get();
}

void UIGame::RebuildStepBar() {
    LayoutRebuilder::ForceRebuildLayoutImmediate(*_propStepParent);
}

// Small helpers.

void UIGame::Show(const Ref<Button>& button, bool show) {
    if (button) button->GetObject().SetActive(show);
}

void UIGame::HideFingerTips() {
    if (_fingerLoopNode) _fingerLoopNode->SetActive(false);
    if (_fingerMoveNode) _fingerMoveNode->SetActive(false);
}

void UIGame::RememberStage() {
    GameController* controller = Controller();
    // Without a current node the last name is kept, which is what OnHide reports when the driver
    // has gone.
    if (controller && controller->CurrentPropNode()) _stage = controller->CurPropName();
}

GameController* UIGame::Controller() const {
    // The driver may go with the salon, so callers ask for it anew after a wait.
    return _gameController ? _gameController.Get() : nullptr;
}

}  // namespace Code
