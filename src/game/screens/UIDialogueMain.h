/// The salon talk on a guest's first visit, while the camera's flight waits halfway: her words typed in a speech
/// bubble over her, and the player's answers offered as choice plates below. When the rows are used up it tells the
/// intro to fly on (`Fsm_OnMove`) and closes itself.
///
/// The rows are the guest's chat lines (those of the guest unlocked last); a player's row with a single text has
/// no choice to offer and is passed over, and pictures are not shown here. Each showing starts at the first row
/// with no answer chosen. A tap anywhere while a bubble types shows it whole; the second after a bubble cannot be
/// hurried. All its work ends when the panel starts to hide.
///
/// Template parts by child path: "BG" (a full-screen button), "Chats" (where the bubbles stand: the guest's
/// anchor), "Plans" (the plates' column); the bubble and plate templates are fields.
#pragma once

#include <memory>
#include <vector>

#include "core/panels/BaseUIPanel.h"
#include "core/pool/ObjPool.h"
#include "engine/async/Scope.h"
#include "engine/async/Task.h"
#include "engine/async/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "game/Code.h"
#include "game/config/tables/DialogueConfig.h"
#include "game/screens/UIDialogueChat.h"
#include "game/screens/UIDialoguePlan.h"
#include "game/visit/ISalonTalk.h"

namespace Code {

class UIDialogueMain final : public BaseUIPanel, public ISalonTalk {
public:
    /// Seconds from the end of the show animation to the first row, and of real time that a typed bubble stays.
    static constexpr float StartDelay = 0.5f;
    static constexpr float BubbleStay = 1;

    static void Reflect(TypeBuilder<UIDialogueMain>& type);

    void OnLoad() override;
    void OnShow() override;

    /// Puts the bubbles where the main camera sees the anchor; nothing without a main camera.
    void SetChat(Transform& chat) override;
    /// A tap on the screen: a bubble that is typing is shown whole at once.
    void Fast();

    /// The next row, and the index of the answer chosen last (-1 before the first choice).
    int DialogueIndex() const { return _dialogueIndex; }
    int PlanIndex() const { return _planIndex; }
    /// The typing of the bubble on screen; an empty handle between bubbles.
    const Tween& Typing() const { return _tween; }
    const std::vector<Ref<UIDialogueChat>>& ActiveChats() const { return _activeChats; }
    const std::vector<Ref<UIDialoguePlan>>& ActivePlans() const { return _activePlans; }
    /// Whether the talk has ended and told the intro so.
    bool IsOver() const { return _isOver; }

protected:
    void OnShowAnimStart() override;
    void OnHideAnimStart() override;

private:
    void InitData();
    /// Shows rows from `_dialogueIndex` on, passing over those with nothing to show here, until a bubble or the
    /// plates are up; ends the talk when the rows run out.
    void ShowText();
    void OnPlan(int index);
    Task<> AfterBubble(Ref<UIDialogueChat> chat);
    void End();
    void RecycleAll();

    Ref<Button> m_BG;
    Ref<RectTransform> m_Chats;
    Ref<RectTransform> m_Plans;
    Ref<UIDialogueChat> m_ChatItem;
    Ref<UIDialoguePlan> m_PlanItem;

    std::unique_ptr<ObjPool<UIDialogueChat>> _chatPool;
    std::unique_ptr<ObjPool<UIDialoguePlan>> _planPool;
    std::vector<Ref<UIDialogueChat>> _activeChats;
    std::vector<Ref<UIDialoguePlan>> _activePlans;
    std::vector<DialogueConfigPtr> _dialogueList;
    int _dialogueIndex = 0;
    int _planIndex = -1;
    Tween _tween;
    /// The work of one showing, from its show animation to the start of its hide.
    std::unique_ptr<Scope> _showing;
    bool _isOver = false;
};

}  // namespace Code
