/// The phone chat that comes before the first visit of a guest who does not talk in the salon: her messages and the
/// player's typed one after another, her pictures, and reply buttons wherever the player has a choice of words.
/// After the last message the start button opens the salon for her visit.
///
/// Each showing is a new chat with the guest unlocked last, from her first line and with no reply chosen yet. The
/// conversation runs by itself 0.5 s after the panel is in; all its work (the typing, its sound, the loads, the
/// fades) ends when the panel starts to hide.
///
/// Template parts by child path: "WhiteBoard/Img_ReceiverAvatar" (its own image is turned off) with
/// "WhiteBoard/Img_ReceiverAvatar/RawHead" (the guest's head), "WhiteBoard/Txt_ReceiverName", "WhiteBoard/Messages"
/// (a scroll view whose content has a vertical layout group), "WhiteBoard/Options" (a canvas group holding the
/// reply buttons) and "WhiteBoard/Btn_EnterGame"; the message and reply templates are fields.
#pragma once

#include <memory>
#include <vector>

#include "core/panels/BaseUIPanel.h"
#include "core/pool/ObjPool.h"
#include "engine/async/Scope.h"
#include "engine/async/Task.h"
#include "engine/async/Wait.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/text/Label.h"
#include "game/Code.h"
#include "game/config/tables/DialogueConfig.h"
#include "game/screens/UIDialogueMessage.h"
#include "game/screens/UIDialogueOption.h"

namespace Code {

class UIDialogue final : public BaseUIPanel {
public:
    /// Seconds from the end of the show animation to the first message, and of the reply buttons' fade-in.
    static constexpr float StartDelay = 0.5f;
    static constexpr float OptionsFadeTime = 0.3f;
    static void Reflect(TypeBuilder<UIDialogue>& type);

    void OnLoad() override;
    void OnShow() override;
    void OnHide() override;

    /// The player chose the reply at that index of the row's texts.
    void OnClickBtn_Option(int index);
    /// Opens the salon for the guest's visit; only the first tap of a showing counts.
    void OnClickBtn_EnterGame();

    int CharacterID() const { return _curCharacterID; }
    /// The row being shown.
    int CurMessageIndex() const { return _curMessageIndex; }
    /// The index of the reply chosen last; -1 before the first choice of the chat.
    int OptionIndex() const { return _optionIndex; }
    /// The messages on screen, in order, and the reply buttons taken for the current choice.
    const std::vector<Ref<UIDialogueMessage>>& ActiveMessages() const { return _activeMessages; }
    const std::vector<Ref<UIDialogueOption>>& ActiveOptions() const { return _activeOptions; }
    const Ref<Button>& EnterGameButton() const { return Btn_EnterGame; }
    /// Whether the reply buttons are faded in and take taps.
    bool AreOptionsOpen() const;

protected:
    void OnShowAnimStart() override;
    void OnHideAnimStart() override;

private:
    void InitData();
    /// Loads the player's head and puts the guest's on the header; the conversation waits for it.
    Task<> LoadHeads();
    Task<> Converse();
    /// Shows the row at `_curMessageIndex` and the rows after it, until a choice of replies or the end.
    Task<> ShowMessage();
    /// Moves on to the next row: true when that row offers replies, which are then shown and waited for.
    bool NextMessage();
    void OptionsFade(bool visual);
    /// Room below the last message, so that it can scroll clear of the reply buttons.
    void SetListBottomPadding(float bottom) const;
    void ShowEnterButton();
    Ref<UIDialogueMessage> RequestMessage();
    Ref<UIDialogueOption> RequestOption();
    void RecycleAssets();
    void UnloadAssets();

    Ref<Image> Img_ReceiverAvatar;
    Ref<RawImage> Raw_Head;
    Ref<Label> Txt_ReceiverName;
    Ref<ScrollRect> Messages;
    Ref<VerticalLayoutGroup> Vertical;
    Ref<CanvasGroup> Options;
    Ref<Button> Btn_EnterGame;
    /// The list's bottom padding while no replies are offered, in canvas units (0 to 30).
    int _lineHeight = 18;
    Ref<UIDialogueMessage> _messageTemplate;
    Ref<UIDialogueOption> _optionTemplate;

    std::unique_ptr<ObjPool<UIDialogueMessage>> _messagePool;
    std::unique_ptr<ObjPool<UIDialogueOption>> _optionPool;
    std::vector<Ref<UIDialogueMessage>> _activeMessages;
    std::vector<Ref<UIDialogueOption>> _activeOptions;
    std::vector<DialogueConfigPtr> _dialogueList;
    int _curCharacterID = 0;
    int _curMessageIndex = 0;
    int _optionIndex = -1;
    std::shared_ptr<Sprite> _selfAvatar;
    /// Owned by the model renderer.
    std::shared_ptr<Texture> _guestHead;
    /// Done once the heads are in.
    CompletionSource<> _headsLoaded;
    /// The work of one showing, from its show animation to the start of its hide.
    std::unique_ptr<Scope> _showing;
    bool _isEntering = false;
};

}  // namespace Code
