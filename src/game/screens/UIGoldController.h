/// The gold counter: a coin, the player's balance and a button that offers extra gold for watching an ad. It sits in
/// the home screen and on the step reward panel and follows every change of the balance, showing the new balance at
/// once or counting up to it.
///
/// Its template names its parts by child path: "Img_Gold" (the coin that flying coins land on), "Tmp_Gold" (the
/// balance), "Btn_Gold" (the add-gold button) and "RewardEffectController" (the coin effect). While hidden it hears
/// no change, and it shows the balance afresh when shown again. A count-up lasts only until the next change: the
/// newest change decides what the label ends on. Main thread only.
#pragma once

#include "core/events/EventGroup.h"
#include "engine/async/Scope.h"
#include "engine/base/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "game/Code.h"
#include "game/config/GoldRewardType.h"

namespace Code {

class RewardEffectMoveController;

class UIGoldController final : public Component {
public:
    /// Gold that one add-gold ad pays.
    static constexpr int AdGold = 150;
    static constexpr const char* AdPlacement = "AddGold";

    static void Reflect(TypeBuilder<UIGoldController>& type);

    const Ref<RectTransform>& Img_Gold() const { return _imgGold; }
    const Ref<Label>& Tmp_Gold() const { return _tmpGold; }
    const Ref<Button>& Btn_Gold() const { return _btnGold; }
    const Ref<Code::RewardEffectMoveController>& RewardEffectMoveController() const { return _effect; }

    /// Pays the gold into the gold record; the counter then shows the new balance at once, unless a count-up was
    /// asked for before.
    void AddGold(int gold, GoldRewardType rewardType);
    /// The same; with `isDoGold` the change counts up.
    void AddGold(int gold, GoldRewardType rewardType, bool isDoGold);
    /// Shows the gold record's balance at once.
    void UpdateGold();
    /// Shows the number at once, in place of the balance, until the next change: a panel that shows gold paid a
    /// moment ago as still to come shows the balance from before it.
    void ShowGold(int gold);
    /// Counts from the number shown to `gold` in `_duration` seconds, as a change that counts up does.
    void CountTo(int gold);

    /// The number that the label shows.
    int ShownGold() const { return _shown; }
    bool IsCounting() const { return _isCounting; }
    /// Seconds that a count-up takes.
    float Duration() const { return _duration; }

    /// The add-gold button: asks whether the player wants to watch the ad, and pays `AdGold` with a count-up for
    /// it. The gold is paid even when the counter is gone by the time the ad ends.
    void OnClickBtn_Gold();

protected:
    /// Binds the parts, wires the button and lays the parent's row out as the installation's feature set says.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGoldChange(const IEventMessage& message);
    Task<> CountUp(int from, int to);
    Task<> AskForAdGold();
    Task<> ArrangeParentRow();
    void Show(int gold);

    /// The next change counts up; set in the layout, and by `AddGold`. Taken by the first change heard.
    bool _goldFade = false;
    float _duration = 0.8f;

    Ref<RectTransform> _imgGold;
    Ref<Label> _tmpGold;
    Ref<Button> _btnGold;
    Ref<Code::RewardEffectMoveController> _effect;
    int _shown = 0;
    bool _isCounting = false;
    Core::EventGroup _events;
    /// The running count-up; a change ends it.
    Scope _counting{this};
};

}  // namespace Code
