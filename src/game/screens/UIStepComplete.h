/// The step reward panel: it shows what a finished stage of the make-over paid, over a burst of coloured paper. Its
/// button sends ten coins from the reward into the panel's gold counter, which counts up as they land; a second
/// later the panel closes and the visit goes on to the next step.
///
/// The gold is not paid here: the make-over screen commits the stage first (`GameController::CompleteStage`, which
/// saves the step, the cursor and the gold together, once) and hands the panel what that paid. The counter shows the
/// balance from before the reward until the coins land, so quitting on this panel loses nothing and pays nothing
/// twice.
///
/// Template parts by child path: "Top/Gold" (the gold counter), "Panel" (the reward card), "Panel/Gold/Icon" (the
/// reward's coin, where the coins start), "Panel/Gold/Text" (the amount), "Panel/Btn_Complete".
#pragma once

#include "core/panels/BaseUIPanel.h"
#include "engine/base/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "game/Code.h"

namespace Code {

class UIGoldController;

class UIStepComplete final : public BaseUIPanel {
public:
    /// Coins that fly into the counter.
    static constexpr int CoinCount = 10;
    /// Seconds from the last coin's landing to the panel's closing.
    static constexpr float CloseDelay = 1;
    /// The reward's count-down: its start and length in seconds.
    static constexpr float CountDownDelay = 0.3f;
    static constexpr float CountDownTime = 0.9f;
    /// The paper is thrown this far in front of the main camera, along the world's z.
    static constexpr float PaperDistance = 15;

    static void Reflect(TypeBuilder<UIStepComplete>& type);

    void OnLoad() override;
    void OnShow() override;

    /// Right after the push: `value` is the gold that the stage paid. Shows it, and the balance without it.
    void SetAward(int value);
    int Award() const { return _gold; }

    /// Acts on the first tap of a showing only.
    void OnClickBtn_Complete();

    const Ref<UIGoldController>& GoldController() const { return _goldController; }

protected:
    void OnShowAnimStart() override;

private:
    void OnCoinsLanded();

    Ref<UIGoldController> _goldController;
    Ref<Transform> _panel;
    Ref<RectTransform> _goldIcon;
    Ref<Label> _goldText;
    Ref<Button> Btn_Complete;
    int _gold = 0;
    /// The button has been tapped in this showing.
    bool _isPaying = false;
};

}  // namespace Code
