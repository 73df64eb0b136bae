/*
 * Plays the salon talk one row at a time, driven by callbacks. ShowText takes the next row, puts
 * up a bubble or the reply plates and returns; the end of a bubble's stay or a tap on a plate
 * calls it again, until the rows run out and the panel is popped. The index moves on as a row is
 * read, so each call continues after the last one.
 */
#include "game/screens/UIDialogueMain.h"

#include <string>

#include "core/panels/UIManager.h"
#include "core/panels/UIPanelAttributes.h"
#include "engine/async/Wait.h"
#include "engine/base/Error.h"
#include "engine/base/TypeBuilder.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/config/BeautyPropEventDefine.h"
#include "game/data/GameDataManager.h"
#include "game/screens/ChildPart.h"
#include "game/screens/Placeholders.h"

namespace Code {

void UIDialogueMain::Reflect(TypeBuilder<UIDialogueMain>& type) {
    type.Base<BaseUIPanel>()
        .With(UIPanelLayerAttribute(UILayer::Middle))
        .With(UIPanelAnimParamAttribute(UIPanelAnimShowMode::Extras, UIPanelAnimHideMode::Extras, 0.5f, 0.2f))
        .Field("m_ChatItem", &UIDialogueMain::m_ChatItem)
        .Field("m_PlanItem", &UIDialogueMain::m_PlanItem);
}

void UIDialogueMain::OnLoad() {
    BaseUIPanel::OnLoad();
    const SceneObject& self = GetObject();
    m_BG = ChildPart<Button>(self, "BG");
    m_Chats = ChildPart<RectTransform>(self, "Chats");
    m_Plans = ChildPart<RectTransform>(self, "Plans");
    if (!m_ChatItem || !m_PlanItem) throw Error("the salon talk's template sets no bubble or plate template");
    m_BG->OnClick.DisconnectAll();
    m_BG->OnClick.Connect(*this, {this, &UIDialogueMain::Fast});
    SetAdaptationScreen(dynamic_cast<RectTransform&>(m_BG->GetTransform()));
    ClearPlaceholders(m_Chats->GetObject());
    ClearPlaceholders(m_Plans->GetObject());
    _chatPool = std::make_unique<ObjPool<UIDialogueChat>>(Ref<Transform>(*m_Chats), m_ChatItem);
    _planPool = std::make_unique<ObjPool<UIDialoguePlan>>(Ref<Transform>(*m_Plans), m_PlanItem);
    _showing = std::make_unique<Scope>(&WhileEnabled());
}

void UIDialogueMain::OnShowAnimStart() {
    BaseUIPanel::OnShowAnimStart();
    // Ended before the recycling: a pending AfterBubble would otherwise give back a bubble that is
    // already in the pool.
    _showing->End();
    RecycleAll();
    InitData();
}

void UIDialogueMain::InitData() {
    const GameDataManager& hub = GameDataManager::Instance();
    _dialogueList = hub.CharacterConfig().GetDialogueList(hub.GameData().MaxUnlockedGuestId());
    _dialogueIndex = 0;
    _planIndex = -1;
    _tween = {};
    _isOver = false;
}

void UIDialogueMain::OnShow() {
    BaseUIPanel::OnShow();
    _showing->After(StartDelay, [this] { ShowText(); });
}

// Moves the bubbles' parent to where `chat` appears on the screen now; it does not follow later
// moves. The depth is kept, and without a main camera nothing moves.
void UIDialogueMain::SetChat(Transform& chat) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec3 screen = camera->WorldToScreenPoint(chat.Position());
    m_Chats->SetPosition(Vec3(screen.x, screen.y, m_Chats->Position().z));
}

void UIDialogueMain::ShowText() {
    while (_dialogueIndex < static_cast<int>(_dialogueList.size())) {
        const DialogueConfig& row = *_dialogueList[static_cast<std::size_t>(_dialogueIndex++)];
        // The reply chosen last picks the guest's text: after plate 1, a row with three texts says
        // text 1. A row with too few texts puts the index back to 0, and the -1 of a new talk
        // becomes 0 as well.
        if (_planIndex < 0 || _planIndex >= static_cast<int>(row.Content.size())) _planIndex = 0;
        // The player's rows with a single text are passed over, not shown; only a real choice
        // brings up plates.
        if (row.Content.empty() || (row.Self && row.Content.size() == 1)) continue;
        if (row.Self) {
            for (std::size_t i = 0; i < row.Content.size(); ++i) {
                Ref<UIDialoguePlan> plan = _planPool->Request();
                plan->GetObject().SetAsLastSibling();
                const int index = static_cast<int>(i);
                plan->Initialize(row.Content[i], index, _showing->Bind([this, index] { OnPlan(index); }));
                _activePlans.push_back(plan);
            }
            return;
        }
        Ref<UIDialogueChat> chat = _chatPool->Request();
        chat->GetObject().SetAsLastSibling();
        // The pool keeps where the template stood; the bubble's root belongs on the anchor.
        chat->GetTransform().SetLocalPosition(Vec3(0));
        chat->SetBounds(SelfRect());
        _activeChats.push_back(chat);
        _tween = chat->Initialize(row.Content[static_cast<std::size_t>(_planIndex)],
                                  _showing->Bind([this, chat] { _showing->Run(AfterBubble(chat)); }));
        return;
    }
    End();
}

void UIDialogueMain::OnPlan(int index) {
    _planIndex = index;
    for (const Ref<UIDialoguePlan>& plan : _activePlans) {
        if (plan) _planPool->Recycle(plan);
    }
    _activePlans.clear();
    ShowText();
}

Task<> UIDialogueMain::AfterBubble(Ref<UIDialogueChat> chat) {
    // Real time, so a paused or slowed game clock does not stretch the stay.
    co_await Delay(BubbleStay, TimeBase::Real);
    // Taken off the list first, so that RecycleAll cannot give the same bubble back twice.
    std::erase(_activeChats, chat);
    if (chat) _chatPool->Recycle(chat);
    _tween = {};
    ShowText();
}

void UIDialogueMain::Fast() {
    // Completing the tween runs its callback, so a tap shows the full text and starts the stay.
    // Taps during the stay or while plates are up do nothing.
    if (_tween.IsPlaying()) _tween.Complete();
}

void UIDialogueMain::End() {
    if (_isOver) return;
    _isOver = true;
    BeautyPropEventDefine::Fsm_OnMove::SendEventMessage();
    UIManager::Instance().Pop(*this);
}

void UIDialogueMain::OnHideAnimStart() {
    BaseUIPanel::OnHideAnimStart();
    _showing->End();
    // The typing belongs to the bubble's own scope, not to `_showing`, so it has to be killed
    // separately; that also gives its sound source back.
    _tween.Kill();
}

void UIDialogueMain::RecycleAll() {
    for (const Ref<UIDialogueChat>& chat : _activeChats) {
        if (chat) _chatPool->Recycle(chat);
    }
    _activeChats.clear();
    for (const Ref<UIDialoguePlan>& plan : _activePlans) {
        if (plan) _planPool->Recycle(plan);
    }
    _activePlans.clear();
}

}  // namespace Code
