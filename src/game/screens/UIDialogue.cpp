/*
 * Plays a guest's chat row by row in coroutines. The start of the show animation resets the state
 * and begins loading the heads; once the panel is in, the conversation waits for them and then
 * loops over the rows. It stops at a row with a choice, and a tap on a reply starts the loop again
 * at that same row. All of this runs in the `_showing` scope, which is ended before the messages
 * and buttons go back to their pools, so that no running task touches a recycled one.
 */
#include "game/screens/UIDialogue.h"

#include <cmath>
#include <string>

#include "core/panels/UIManager.h"
#include "core/panels/UIPanelAttributes.h"
#include "core/resources/ResManager.h"
#include "engine/async/Tween.h"
#include "engine/base/Error.h"
#include "engine/base/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "game/config/ConstantPool.h"
#include "game/config/UserEventDefine.h"
#include "game/data/GameDataManager.h"
#include "game/managers/GameModelManager.h"
#include "game/managers/GameSceneController.h"
#include "game/screens/ButtonSound.h"
#include "game/screens/ChildPart.h"
#include "game/screens/Placeholders.h"

namespace Code {

void UIDialogue::Reflect(TypeBuilder<UIDialogue>& type) {
    type.Base<BaseUIPanel>()
        .With(UIPanelLayerAttribute(UILayer::Middle))
        .With(UIPanelAnimParamAttribute(UIPanelAnimShowMode::Extras, UIPanelAnimHideMode::Extras, 0.5f, 0.2f))
        .With(UIPanelAnimExtraAttribute("WhiteBoard", "BlackBoard", 0.95f))
        .Field("_lineHeight", &UIDialogue::_lineHeight)
        .Field("_messageTemplate", &UIDialogue::_messageTemplate)
        .Field("_optionTemplate", &UIDialogue::_optionTemplate);
}

void UIDialogue::OnLoad() {
    BaseUIPanel::OnLoad();
    const SceneObject& self = GetObject();
    Img_ReceiverAvatar = ChildPart<Image>(self, "WhiteBoard/Img_ReceiverAvatar");
    Raw_Head = ChildPart<RawImage>(self, "WhiteBoard/Img_ReceiverAvatar/RawHead");
    Txt_ReceiverName = ChildPart<Label>(self, "WhiteBoard/Txt_ReceiverName");
    Messages = ChildPart<ScrollRect>(self, "WhiteBoard/Messages");
    Options = ChildPart<CanvasGroup>(self, "WhiteBoard/Options");
    Btn_EnterGame = ChildPart<Button>(self, "WhiteBoard/Btn_EnterGame");
    if (!Messages->Content()) throw Error("the chat's message list has no content");
    Vertical = Messages->Content()->GetComponent<VerticalLayoutGroup>();
    if (!Vertical) throw Error("the chat's message list lays out no column");
    if (!_messageTemplate || !_optionTemplate) throw Error("the chat's template sets no message or reply template");
    _lineHeight = std::clamp(_lineHeight, 0, 30);
    Btn_EnterGame->OnClick.Connect(*this, {this, &UIDialogue::OnClickBtn_EnterGame});

    ClearPlaceholders(Messages->Content()->GetObject());
    ClearPlaceholders(Options->GetObject());
    _messagePool = std::make_unique<ObjPool<UIDialogueMessage>>(Ref<Transform>(*Messages->Content()), _messageTemplate);
    _optionPool = std::make_unique<ObjPool<UIDialogueOption>>(Ref<Transform>(Options->GetTransform()), _optionTemplate);
    _showing = std::make_unique<Scope>(&WhileEnabled());
}

void UIDialogue::OnShowAnimStart() {
    BaseUIPanel::OnShowAnimStart();
    // A showing that began while the last one was hiding starts over.
    _showing->End();
    RecycleAssets();
    InitData();
}

void UIDialogue::InitData() {
    const GameDataManager& hub = GameDataManager::Instance();
    _curCharacterID = hub.GameData().MaxUnlockedGuestId();
    _dialogueList = hub.CharacterConfig().GetDialogueList(_curCharacterID);
    _curMessageIndex = 0;
    // Each chat is a conversation of its own: an earlier guest's reply says nothing about this one's lines.
    _optionIndex = -1;
    _isEntering = false;
    Btn_EnterGame->GetObject().SetActive(false);
    OptionsFade(false);
    // A new source for each showing: one already completed by the last chat would let Converse go
    // on before these heads are in.
    _headsLoaded = {};
    _showing->Run(LoadHeads());
}

Task<> UIDialogue::LoadHeads() {
    if (!_selfAvatar) _selfAvatar = co_await ResManager::Instance().AsyncLoadSprite(ConstantPool::PlayerHead);
    _guestHead = GameModelManager::Instance().GetGuestHead(_curCharacterID);
    if (const GuestInfoPtr guest = GameDataManager::Instance().CharacterConfig().Find(_curCharacterID)) {
        Txt_ReceiverName->SetText(guest->Name);
    }
    Img_ReceiverAvatar->SetEnabled(false);
    Raw_Head->SetTexture(_guestHead);
    _headsLoaded.SetResult();
}

void UIDialogue::OnShow() {
    BaseUIPanel::OnShow();
    _showing->Run(Converse());
}

Task<> UIDialogue::Converse() {
    co_await Delay(StartDelay);
    // Both waits must pass: heads that are ready early still leave the full 0.5 s pause, and late
    // ones hold back the first message.
    co_await _headsLoaded.Result();
    if (_dialogueList.empty()) {
        ShowEnterButton();
        co_return;
    }
    co_await ShowMessage();
}

Task<> UIDialogue::ShowMessage() {
    while (true) {
        // The reference holds across the waits below, because `_dialogueList` is replaced only in
        // InitData, after the old showing's tasks have been ended.
        const DialogueConfig& row = *_dialogueList[static_cast<std::size_t>(_curMessageIndex)];
        // The last choice picks the text of later rows too. After reply 1, a guest row with two
        // texts answers with text 1; a row with one text puts the index back to 0, and it stays 0
        // for the rows after it until the next choice. The -1 of a new chat becomes 0 here.
        if (_optionIndex < 0 || _optionIndex >= static_cast<int>(row.Content.size())) _optionIndex = 0;
        if (!row.Content.empty()) {
            co_await RequestMessage()->Init(row.Content[static_cast<std::size_t>(_optionIndex)], row.Self);
        }
        if (!row.Path.empty()) co_await RequestMessage()->Pict(row.Path, row.Self);
        if (_curMessageIndex + 1 >= static_cast<int>(_dialogueList.size())) {
            ShowEnterButton();
            co_return;
        }
        if (NextMessage()) co_return;
    }
}

// The caller must have checked that another row follows, since the index is moved on and used at
// once. A choice needs a row of the player's with at least two texts; one with a single text is
// simply typed.
bool UIDialogue::NextMessage() {
    ++_curMessageIndex;
    const DialogueConfig& row = *_dialogueList[static_cast<std::size_t>(_curMessageIndex)];
    if (!row.Self || row.Content.size() < 2) return false;
    while (_activeOptions.size() < row.Content.size()) _activeOptions.push_back(RequestOption());
    // Buttons are reused from choice to choice, and their number only grows within a showing. If
    // three replies are followed by two, the third button stays in the list, switched off.
    for (std::size_t i = 0; i < _activeOptions.size(); ++i) {
        if (i >= row.Content.size()) {
            _activeOptions[i]->GetObject().SetActive(false);
            continue;
        }
        const int index = static_cast<int>(i);
        _activeOptions[i]->Init(row.Content[i], _showing->Bind([this, index] { OnClickBtn_Option(index); }));
    }
    OptionsFade(true);
    return true;
}

void UIDialogue::OnClickBtn_Option(int index) {
    // Refuses taps during the fade-in and a second tap after a choice, which would otherwise start
    // a second ShowMessage beside the first.
    if (!AreOptionsOpen()) return;
    PlayButtonSound();
    _optionIndex = index;
    OptionsFade(false);
    // `_curMessageIndex` already stands on the choice row, so this types the chosen reply as the
    // player's message and goes on from there.
    _showing->Run(ShowMessage());
}

void UIDialogue::OptionsFade(bool visual) {
    CanvasGroup& group = *Options;
    // A fade still under way would go on raising the alpha, and its completion would open the
    // buttons again after a hide.
    Tweens::Kill(group);
    if (!visual) {
        SetListBottomPadding(static_cast<float>(_lineHeight));
        group.SetBlocksRaycasts(false);
        group.SetInteractable(false);
        group.SetAlpha(0);
        for (const auto& child : group.GetObject().Children()) child->SetActive(false);
        return;
    }
    Tweens::To(
        *_showing, [&group] { return group.Alpha(); }, [&group](float alpha) { group.SetAlpha(alpha); }, 1.0f,
        OptionsFadeTime)
        .SetEase(Ease::Linear)
        .SetTarget(group)
        .OnComplete([this, &group] {
            // The replies' height is known only after a rebuild. With a `_lineHeight` of 18 and
            // buttons 120.4 high, the padding becomes 18 + 121 = 139; it is set before the scroll
            // position, which is measured against the list's new height.
            auto& rect = dynamic_cast<RectTransform&>(group.GetTransform());
            LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
            SetListBottomPadding(static_cast<float>(_lineHeight) + std::ceil(rect.Size().y));
            Messages->SetVerticalNormalizedPosition(0);
            group.SetAlpha(1);
            group.SetBlocksRaycasts(true);
            group.SetInteractable(true);
        });
}

void UIDialogue::SetListBottomPadding(float bottom) const {
    Padding padding = Vertical->GetPadding();
    padding.Bottom = bottom;
    Vertical->SetPadding(padding);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*Messages->Content());
}

bool UIDialogue::AreOptionsOpen() const {
    return Options->Alpha() >= 1 && Options->BlocksRaycasts() && Options->IsInteractable();
}

void UIDialogue::ShowEnterButton() {
    Btn_EnterGame->GetObject().SetActive(true);
}

void UIDialogue::OnClickBtn_EnterGame() {
    if (_isEntering) return;
    _isEntering = true;
    Btn_EnterGame->GetObject().SetActive(false);
    PlayButtonSound();
    GameDataManager::Instance().StartVisit(_curCharacterID);
}

Ref<UIDialogueMessage> UIDialogue::RequestMessage() {
    Ref<UIDialogueMessage> message = _messagePool->Request();
    message->SetScrollRect(Messages);
    message->SetHead(_guestHead, _selfAvatar);
    message->GetTransform().SetLocalScale(Vec3(1));
    message->GetObject().SetAsLastSibling();
    _activeMessages.push_back(message);
    return message;
}

Ref<UIDialogueOption> UIDialogue::RequestOption() {
    Ref<UIDialogueOption> option = _optionPool->Request();
    option->GetTransform().SetLocalScale(Vec3(1));
    option->GetObject().SetAsLastSibling();
    return option;
}

// Only the work stops here; the messages stay in place through the hide animation and are given
// back in OnHide.
void UIDialogue::OnHideAnimStart() {
    BaseUIPanel::OnHideAnimStart();
    _showing->End();
    for (const Ref<UIDialogueMessage>& message : _activeMessages) {
        if (message) message->StopTyping();
    }
}

void UIDialogue::OnHide() {
    BaseUIPanel::OnHide();
    UnloadAssets();
}

void UIDialogue::RecycleAssets() {
    for (auto message = _activeMessages.rbegin(); message != _activeMessages.rend(); ++message) {
        if (!*message) continue;
        (*message)->StopTyping();
        // The picture is unloaded while the message still knows it, then forgotten, so that a
        // pooled message keeps no released sprite.
        if ((*message)->Picture()) ResManager::Instance().UnloadAsset((*message)->Picture());
        (*message)->ForgetPicture();
        _messagePool->Recycle(*message);
    }
    _activeMessages.clear();
    for (auto option = _activeOptions.rbegin(); option != _activeOptions.rend(); ++option) {
        if (*option) _optionPool->Recycle(*option);
    }
    _activeOptions.clear();
}

void UIDialogue::UnloadAssets() {
    RecycleAssets();
    if (_selfAvatar) ResManager::Instance().UnloadAsset(_selfAvatar);
    _selfAvatar = nullptr;
    _guestHead = nullptr;
    Raw_Head->SetTexture(nullptr);
}

}  // namespace Code
