/// The make-over screen: what the player sees and taps during a guest's visit in the salon. It shows "Step N", the
/// step bar (a cell for each sub-step of the current stage), the current step's item list, the navigation buttons
/// (reset, back, next, step complete, game complete, skip by ad), the two finger hints and the home button.
///
/// The screen is the player's hand on the visit driver's cursor: its buttons move the cursor, which the driver keeps
/// in the guest's saved progress, and then tell the current step to go on or back. The steps drive the item list,
/// the reset and skip buttons and the hints through the screen's messages; the driver calls the screen when a step
/// is done.
///
/// A stage's end is committed the moment the player taps step complete (or a skip ends the stage): the driver
/// records the choice, pays the stage's gold and moves the cursor in one go, so that quitting on the reward panel
/// keeps all of it; the reward panel only shows the gold.
///
/// Taps are ignored while a panel that a button opens is loading and while the camera moves to the photo. The
/// screen's loads (the bar's icons, the list's icons, the cell cards) belong to the showing or to the open list
/// and are dropped with them; an ad's reward reaches only the step, or the list, that asked for it. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/events/EventGroup.h"
#include "core/panels/BaseUIPanel.h"
#include "core/pool/ObjPool.h"
#include "engine/async/Scope.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/text/Label.h"
#include "game/Code.h"
#include "game/screens/GamePropItem.h"
#include "game/screens/GameStepItem.h"
#include "game/screens/UIBtnHome.h"
#include "game/visit/GameController.h"
#include "game/visit/IGameScreen.h"
#include "game/visit/IItemShowStrategy.h"

namespace Code {

class Fsm_BaseBeautyPropNode;

class UIGame final : public BaseUIPanel, public IGameScreen {
public:
    static constexpr const char* NormalBackground = "UIItemNormalBG";
    static constexpr const char* SelectedBackground = "UIItemSelectBG";

    static void Reflect(TypeBuilder<UIGame>& type);

    // What the visit driver calls, in this order during a visit.

    /// Keeps the driver and the guest, and starts loading the step bar's icons and the cells' cards.
    void InitData(GameController& controller, int characterID) override;
    /// The intro has ended: the step bar and its label are shown.
    void ShowItemParent() override;
    /// Builds the step bar for the cursor: "Step N", a cell per sub-step, the finished ones marked, the current one
    /// enlarged.
    void UpdateItems() override;
    void ShowHalfStepCompleteButton(bool isShowLastButton) override;
    void ShowFullStepCompleteButton(bool isShowLastButton) override;
    void ShowGameCompleteButton() override;
    void HideCompleteButtons() override;
    void ShowHomeButton(bool show) override;

    /// Null until the layout is loaded.
    const Ref<UIBtnHome>& BtnHome() const { return _btnHome; }
    /// A list cell was tapped.
    void OnClickItem(int itemIndex);
    /// The cells' cards; null until loaded.
    const std::shared_ptr<Sprite>& NotSelectBg() const { return _notSelectBg; }
    const std::shared_ptr<Sprite>& SelectBg() const { return _selectBg; }

    // For the screen's tests and the scripted player: what is shown.

    const std::vector<Ref<GameStepItem>>& StepCells() const { return _activateProcessItemSteps; }
    /// Position i holds item i, whatever order the list shows them in.
    const std::vector<Ref<GamePropItem>>& ItemCells() const { return _activatePropItems; }
    const std::shared_ptr<IItemShowStrategy>& Strategy() const { return _itemShowStrategy; }
    /// Whether a tap is ignored now.
    bool IsBusy() const { return _busy; }

    void OnLoad() override;
    void OnPause() override;
    void OnReShow() override;
    void OnHide() override;
    void OnExit() override;

protected:
    void OnShowAnimStart() override;

private:
    // The buttons.
    void OnClickReset();
    void OnClickLast();
    void OnClickNext();
    void OnClickStepComplete();
    void OnClickGameComplete();
    void OnClickLookAds2Skip();

    /// Moves the cursor to the next sub-step of the stage and tells the step; after the next button, an interstitial.
    void EnterNextHalfStep(bool showInterstitial);
    /// Commits the stage and opens the reward panel, which lets the chain go on when it closes.
    Task<> CompleteStage();
    Task<> AskToSkip();
    void OnSkipRewarded(const Fsm_BaseBeautyPropNode* step);
    Task<> OpenPhoto();

    // The messages of the steps.
    void OnShowItemList(const IEventMessage& message);
    void OnHideItemList(const IEventMessage& message);
    void OnShowFingerTips(const IEventMessage& message);
    void OnLookAds2SkipButton(const IEventMessage& message);
    void OnResetButton(const IEventMessage& message);
    void OnStepReset(const IEventMessage& message);

    // Loading.
    Task<> LoadIcons(Ref<GameController> controller);
    Task<> LoadBackgrounds();
    /// Puts the loaded icons on the bar's cells.
    void RefreshStepIcons();

    // The item list.
    Task<> FillItemList(std::shared_ptr<IItemShowStrategy> strategy, bool random);
    void HideItemList();
    void ReleaseStrategy();
    bool IsUnlocked(int itemIndex) const;
    /// The saved flag of the current prop's item: an item without a flag is locked.
    bool UnlockFlag(int itemIndex) const;
    void SelectItem(int itemIndex);
    void SelectSingle(int itemIndex);
    void SelectMultiple(int itemIndex);
    void OnItemUnlocked(int itemIndex);
    GamePropItem* ItemCell(int itemIndex) const;

    // The step bar.
    void RecycleStepCells();
    GameStepItem* StepCell(int halfIndex) const;
    void RebuildStepBar();

    static void Show(const Ref<Button>& button, bool show);
    void HideFingerTips();
    /// Keeps the current step's name for the report of a visit left unfinished.
    void RememberStage();
    GameController* Controller() const;

    Ref<Label> Txt_Step;
    Ref<Button> Btn_Reset;
    Ref<Button> Btn_Last;
    Ref<Button> Btn_Next;
    Ref<Button> Btn_StepComplete;
    Ref<Button> Btn_GameComplete;
    Ref<Button> Btn_LookAds2Skip;
    Core::EventGroup _eventGroup;
    Ref<GameController> _gameController;

    // Set by the layout.
    Ref<RectTransform> _propStepParent;
    Ref<ScrollRect> _propItemParent;
    Ref<GameStepItem> _stepItemTemplate;
    Ref<GamePropItem> _propItemTemplate;
    Ref<SceneObject> _fingerLoopNode;
    Ref<SceneObject> _fingerMoveNode;
    Ref<UIBtnHome> _btnHome;
    /// The step label's object; the label's own when not set.
    Ref<SceneObject> _stepLabel;

    std::unique_ptr<ObjPool<GameStepItem>> _propStepPool;
    std::vector<Ref<GameStepItem>> _activateProcessItemSteps;
    std::unique_ptr<ObjPool<GamePropItem>> _propItemPool;
    std::vector<Ref<GamePropItem>> _activatePropItems;
    /// Items that an ad unlocked for the open list only.
    std::vector<int> _propUnlockIndexes;
    int _curSelectCharacterID = 0;
    std::shared_ptr<IItemShowStrategy> _itemShowStrategy;
    /// Stage → the icons of its sub-steps, one entry each (null while loading, or for a prop without one).
    std::map<int, std::vector<std::shared_ptr<Sprite>>> _beautyPropIconDict;
    /// The stage that the bar shows; -1 for none.
    int _barStage = -1;
    bool isComplete = false;
    std::shared_ptr<Sprite> _notSelectBg;
    std::shared_ptr<Sprite> _selectBg;
    bool _backgroundsLoaded = false;
    bool _busy = false;
    /// The step's name when the cursor last moved.
    std::string _stage;

    /// The work of one showing; it ends when the screen hides.
    Scope _visit{this};
    /// The open list's loads and unlock ads.
    Scope _list{&_visit};
    /// The current step's skip ad; it ends whenever the screen moves the cursor.
    Scope _step{&_visit};
    /// The way to the photo, which outlives the screen's hiding.
    Scope _photo{this};
};

}  // namespace Code
