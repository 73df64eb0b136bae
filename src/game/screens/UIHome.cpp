/*
 * Runs the home screen from its entrance to the choice of what the player meets there. Awake binds
 * and wires the parts, and OnLoad measures the edges that Slide later moves in and out. Each
 * showing reads the newest guest, then DecideStory either starts a story or reveals the guest
 * group; a story's end comes back through OnStoryEnd, which reveals the group and may teach a
 * button, or leaves for the main scene. Waiting tasks and callbacks hold Refs, since the screen
 * can close before they finish.
 */
#include "game/screens/UIHome.h"

#include <fmt/format.h>

#include "core/extensions/SceneObjectExtension.h"
#include "core/panels/UIManager.h"
#include "core/panels/UIPanelAttributes.h"
#include "core/resources/ResManager.h"
#include "engine/async/Ease.h"
#include "engine/async/Wait.h"
#include "engine/base/Service.h"
#include "engine/base/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "game/config/ConstantPool.h"
#include "game/config/GameTool.h"
#include "game/config/GoldRewardType.h"
#include "game/config/RedDotHint.h"
#include "game/config/UserEventDefine.h"
#include "game/data/GameDataManager.h"
#include "game/managers/GameModelManager.h"
#include "game/managers/GameStoryManager.h"
#include "game/screens/ButtonSound.h"
#include "game/screens/ChildPart.h"
#include "game/screens/RewardEffectMoveController.h"
#include "game/screens/UIGoldController.h"
#include "game/screens/UIGuide.h"
#include "sdk/SDKManager.h"

namespace Code {

namespace {

/// The stories that the home screen plays, by the level of the guest unlocked last, and the one it offers when
/// none of those plays and the gold is enough.
constexpr int FirstStory = 1;
constexpr int SecondStory = ConstantPool::StoryPrefix_Guest + 1;
constexpr int ThirdStory = 3;
constexpr int FourthStory = 5;
constexpr int RoomsStory = ConstantPool::StoryPrefix_Rooms + 1;

// Level 4 gives story 5, for example, while level 5 and above, or 0, give no value and leave
// DecideStory with only the offer that depends on gold.
std::optional<int> LevelStory(int level) {
    switch (level) {
        case 1:
            return FirstStory;
        case 2:
            return SecondStory;
        case 3:
            return ThirdStory;
        case 4:
            return FourthStory;
        default:
            return std::nullopt;
    }
}

RectTransform& RectOf(const Component& component) {
    return dynamic_cast<RectTransform&>(component.GetTransform());
}

}  // namespace

void UIHome::Reflect(TypeBuilder<UIHome>& type) {
    type.Base<BaseUIPanel>()
        .With(UIPanelLayerAttribute(UILayer::Low))
        .With(UIPanelAnimParamAttribute(UIPanelAnimShowMode::Default, UIPanelAnimHideMode::Default, 3.0f, 0.2f))
        .Field("_duration", &UIHome::_duration);
}

void UIHome::Awake() {
    BaseUIPanel::Awake();
    // Has to come before the three calls below, which use the bound parts without testing them.
    BindParts();
    WireButtons();
    RegisterRedDots();
    ArrangeForFeatures();
}

void UIHome::BindParts() {
    const SceneObject& self = GetObject();
    Img_Bg = ChildPart<Image>(self, "Img_Bg");
    Top = ChildPart<RectTransform>(self, "Top");
    Right = ChildPart<RectTransform>(self, "Right");
    Left = ChildPart<RectTransform>(self, "Left");
    Guest = ChildPart<RectTransform>(self, "Guest");
    // Stays hidden until DecideStory finds no story to play or OnStoryEnd shows it, so the start
    // buttons do not appear ahead of a story.
    Guest->GetObject().SetActive(false);
    Img_PlayerHead = ChildPart<Image>(self, "Left/Head/Img_Icon");
    Tmp_PlayerName = ChildPart<Label>(self, "Left/Head/Tmp_Name");
    Tmp_PlayerTitle = ChildPart<Label>(self, "Left/Head/TitleBG/Tmp_Title");
    const Ref<SceneObject> levelUp = ChildPart<SceneObject>(self, "Left/Head/TitleBG/Level_Up");
    Btn_LevelUp = SceneObjectExtension::GetOrAddComponent<Button>(*levelUp);
    Raw_Character = ChildPart<RawImage>(self, "Guest/Raw_Character");
    Btn_Phone = ChildPart<Button>(self, "Guest/Btn_Phone");
    Btn_StartGame = ChildPart<Button>(self, "Guest/Btn_StartGame");
    Tmp_Level = ChildPart<Label>(self, "Guest/Level/Text");
    Btn_Rooms = ChildPart<Button>(self, "Right/BtnBox/Btn_Rooms");
    Btn_Album = ChildPart<Button>(self, "Right/BtnBox/Btn_Album");
    Btn_Guest = ChildPart<Button>(self, "Right/BtnBox/Btn_Guest");
    Btn_Level = ChildPart<Button>(self, "Right/BtnBox/Btn_Level");
    Btn_Collect = ChildPart<Button>(self, "Right/BtnBox/Btn_Collect");
    Btn_VIP = ChildPart<Button>(self, "Left/Btn_VIP");
    _goldController = ChildPart<UIGoldController>(self, "Top/Gold");
}

void UIHome::WireButtons() {
    Btn_StartGame->OnClick.Connect(*this, {this, &UIHome::OnClickStartGame});
    Btn_Phone->OnClick.Connect(*this, {this, &UIHome::OnClickStartGame});
    Btn_Rooms->OnClick.Connect(*this, {this, &UIHome::OnClickRooms});
    Btn_Album->OnClick.Connect(*this, {this, &UIHome::OnClickAlbum});
    Btn_Guest->OnClick.Connect(*this, {this, &UIHome::OnClickGuest});
    Btn_Level->OnClick.Connect(*this, {this, &UIHome::OnClickLevel});
    Btn_Collect->OnClick.Connect(*this, {this, &UIHome::OnClickCollect});
    Btn_VIP->OnClick.Connect(*this, {this, &UIHome::OnClickVIP});
    Btn_LevelUp->OnClick.Connect(*this, {this, &UIHome::OnClickLevelUp});
}

// OnExit releases the same three pairs of button and hint; a hint added here needs its release
// there.
void UIHome::RegisterRedDots() {
    GameSystemData& hints = GameDataManager::Instance().GameSystemData();
    hints.RegisterRedDot(*Btn_Rooms, RedDotHint::Home2Rooms, RedDotOffset, RedDotOffset);
    hints.RegisterRedDot(*Btn_Album, RedDotHint::Picture2Album, RedDotOffset, RedDotOffset);
    hints.RegisterRedDot(*Btn_Guest, RedDotHint::Character2Guest, RedDotOffset, RedDotOffset);
}

// Sets a plain arrangement first and then changes it by feature. Btn_Collect appears only when the
// left edge has a vertical column and the reversed layout is on. Btn_Guest and Btn_Level exclude
// each other: GuestLevel swaps the first for the second. Teach later relies on this visibility, as
// it skips a hidden button.
void UIHome::ArrangeForFeatures() {
    Btn_Guest->GetObject().SetActive(true);
    Btn_Level->GetObject().SetActive(false);
    Btn_Collect->GetObject().SetActive(false);
    if (const Ref<VerticalLayoutGroup> column = Left->GetComponent<VerticalLayoutGroup>()) {
        const bool reversed = GameTool::HasFeature(Feature::LayoutReverse);
        column->SetReverseArrangement(reversed);
        if (reversed) Btn_Collect->GetObject().SetActive(true);
    }
    if (GameTool::HasFeature(Feature::GuestLevel)) {
        Btn_Guest->GetObject().SetActive(false);
        Btn_Level->GetObject().SetActive(true);
    }
}

void UIHome::OnLoad() {
    BaseUIPanel::OnLoad();
    SetAdaptationScreen(RectOf(*Img_Bg));
    _leftWidth = Left->Size().x;
    _rightWidth = Right->Size().x;
    // Adds the background's top offset, read after SetAdaptationScreen has had that rectangle.
    // With a top edge 120 high and an offset of 30, the edge travels 150 to leave the screen.
    _topHeight = Top->Size().y + RectOf(*Img_Bg).OffsetMax().y;
}

void UIHome::Show_Default() {
    Place(Vec3(1), Vec2(0), 1);
    // OnShow is called from the end of the slide, so the screen counts as shown only once its
    // edges have arrived.
    Slide(true, [this] { OnShow(); });
}

// Empty because OnHideAnimStart runs the slide out and calls OnHide at its end.
void UIHome::Hide_Default() {}

void UIHome::OnHideAnimStart() {
    BaseUIPanel::OnHideAnimStart();
    Slide(false, [this] { OnHide(); });
}

void UIHome::Slide(bool in, std::function<void()> arrived) {
    // Ends the earlier slide first; otherwise a hide that interrupts a show would leave two tweens
    // pulling each edge in opposite directions.
    KillSlides();
    // Only the way in sets a starting place, just outside the screen. The way out starts from
    // wherever the edges stand, so an interrupted entrance turns round without a jump.
    if (in) {
        Top->SetAnchoredPosition({Top->AnchoredPosition().x, _topHeight});
        Left->SetAnchoredPosition({-_leftWidth, Left->AnchoredPosition().y});
        Right->SetAnchoredPosition({_rightWidth, Right->AnchoredPosition().y});
    }
    // Moves one axis and reads the other afresh at each step, so a change made to that one
    // meanwhile is kept.
    const auto alongY = [this](RectTransform& edge, float y) {
        return Tweens::To(
            *this, [&edge] { return edge.AnchoredPosition().y; },
            [&edge](float value) {
                edge.SetAnchoredPosition({edge.AnchoredPosition().x, value});
            },
            y, _duration);
    };
    const auto alongX = [this](RectTransform& edge, float x) {
        return Tweens::To(
            *this, [&edge] { return edge.AnchoredPosition().x; },
            [&edge](float value) {
                edge.SetAnchoredPosition({value, edge.AnchoredPosition().y});
            },
            x, _duration);
    };
    _topTween = alongY(*Top, in ? 0 : _topHeight).SetTarget(*Top);
    _leftTween = alongX(*Left, in ? 0 : -_leftWidth).SetTarget(*Left);
    // The three tweens start together and share `_duration`, so the right one's end stands for all
    // of them.
    _rightTween = alongX(*Right, in ? 0 : _rightWidth).SetTarget(*Right).OnComplete([this, arrived] {
        // Cleared before `arrived` runs: that call may start another slide, whose new handle would
        // be wiped if this came after.
        _rightTween = {};
        arrived();
    });
}

void UIHome::KillSlides() {
    for (Tween* tween : {&_topTween, &_leftTween, &_rightTween}) {
        tween->Kill();
        *tween = {};
    }
}

void UIHome::OnShowAnimStart() {
    BaseUIPanel::OnShowAnimStart();
    if (const auto& portrait = GameModelManager::Instance().GuestTexture()) {
        Raw_Character->SetTexture(portrait);
        Raw_Character->GetObject().SetActive(true);
    } else {
        // No picture yet: an empty raw image would show as a white square.
        Raw_Character->GetObject().SetActive(false);
    }
    GameDataManager& data = GameDataManager::Instance();
    _curCharacterID = data.GameData().MaxUnlockedGuestId();
    // Published for other code to read as the current guest; OnStoryEnd sends the same number with
    // the scene change.
    data.GlobalData().SetData(ConstantPool::CurGuestId, _curCharacterID);
    const int level = data.GameData().GetGuestLevel(_curCharacterID);
    ShowPlayer(level);
    // Drops a decision still waiting from an earlier showing, so that two of them do not both try
    // to start a story.
    _deciding.Cancel();
    _deciding = Run(DecideStory(level));
}

// Refreshes the title alone. The name, level, portrait and story choice are settled in
// OnShowAnimStart.
void UIHome::OnReShow() {
    BaseUIPanel::OnReShow();
    ShowTitle();
}

void UIHome::ShowPlayer(int level) {
    Tmp_PlayerName->SetText(ConstantPool::PlayerName);
    ShowTitle();
    Tmp_Level->SetText(fmt::format(LevelFormat, level));
    // The load may outlast the screen, hence the Ref and its test. If no sprite comes, the head
    // keeps the picture it has.
    Run([head = Img_PlayerHead]() -> Task<> {
        auto sprite = co_await ResManager::Instance().AsyncLoadSprite(ConstantPool::PlayerHead);
        if (head && sprite) head->SetSprite(std::move(sprite));
    });
}

void UIHome::ShowTitle() {
    Tmp_PlayerTitle->SetText(GameDataManager::Instance().GetActorInfo()->Title);
}

// Tries the level's own story first, then the rooms story if none started and the gold suffices,
// and otherwise shows the guest group. At level 4, story 5 is asked for; if it does not start and
// the balance reaches RoomsStoryGold, RoomsStory gets its turn. At level 6 the first step is
// skipped.
Task<> UIHome::DecideStory(int level) {
    Guest->GetObject().SetActive(false);
    // The show goes on first: a story that ends at once may close the screen, which it can only once it is shown.
    co_await NextFrame();
    GameStoryManager& stories = GameStoryManager::Instance();
    const Ref<UIHome> self(this);
    // Builds the end callback for one story. It carries the story's number for OnStoryEnd to
    // switch on, and does nothing once the screen is gone.
    const auto endOf = [self](int storyID) {
        return [self, storyID] {
            if (self) self->OnStoryEnd(storyID);
        };
    };
    bool started = false;
    if (const std::optional<int> story = LevelStory(level)) started = co_await stories.StoryAble(*story, endOf(*story));
    if (!started && GameDataManager::Instance().GoldData().CheckGoldEnough(RoomsStoryGold)) {
        started = co_await stories.StoryAble(RoomsStory, endOf(RoomsStory));
    }
    // A story that started may have ended already and shown the group itself.
    if (!started) Guest->GetObject().SetActive(true);
}

// The third story closes this screen and moves to the main scene with the current guest, so it
// returns before the group is shown. The other stories end on this screen.
void UIHome::OnStoryEnd(int storyID) {
    if (storyID == ThirdStory) {
        UIManager::Instance().Pop(*this);
        UserEventDefine::ChangeScene::SendEventMessage(ConstantPool::MainScene, _curCharacterID);
        return;
    }
    // Must precede Teach, which refuses a button that is not active in the hierarchy: Btn_Phone
    // lies inside this group and would be passed over.
    Guest->GetObject().SetActive(true);
    switch (storyID) {
        case FirstStory:
            Teach(Btn_Phone);
            break;
        case SecondStory:
            Teach(Btn_Level);
            break;
        case FourthStory:
            Teach(Btn_Rooms);
            break;
        case RoomsStory:
            Teach(Btn_Collect);
            break;
        default:
            break;
    }
}

void UIHome::Teach(const Ref<Button>& button) {
    // The overlay lets only its button be pressed: over a button that is not shown it could never be closed.
    if (!button || !button->GetObject().IsActiveInHierarchy()) return;
    Run(PushGuide(button));
}

// Takes the Ref by value because the button may disappear while the overlay loads. One that is
// merely hidden by then is handled by RegisterClick, which closes the overlay.
Task<> UIHome::PushGuide(Ref<Button> button) {
    const Ref<UIGuide> guide = co_await UIManager::Instance().AsyncPush<UIGuide>();
    if (guide && button) guide->RegisterClick(*button, 1);
}

void UIHome::OnExit() {
    BaseUIPanel::OnExit();
    // Without initialized data there is no hint record to release from. The button tests below
    // cover parts that are already gone or were never bound.
    if (!GameDataManager::Instance().Initialized()) return;
    GameSystemData& hints = GameDataManager::Instance().GameSystemData();
    if (Btn_Rooms) hints.ReleaseRedDot(*Btn_Rooms, RedDotHint::Home2Rooms);
    if (Btn_Album) hints.ReleaseRedDot(*Btn_Album, RedDotHint::Picture2Album);
    if (Btn_Guest) hints.ReleaseRedDot(*Btn_Guest, RedDotHint::Character2Guest);
}

void UIHome::OnClickStartGame() {
    PlayButtonSound();
    GameDataManager::Instance().PlayMax();
}

void UIHome::OnClickRooms() {
    PlayButtonSound();
    OpenRooms();
}

void UIHome::OnClickAlbum() {
    PlayButtonSound();
    SDK::SDKManager::NewDesignEvent("Button:Func:Album");
    OpenAlbum();
}

void UIHome::OnClickGuest() {
    PlayButtonSound();
    SDK::SDKManager::NewDesignEvent("Button:Func:Guest");
    OpenGuestList();
}

void UIHome::OnClickLevel() {
    PlayButtonSound();
    SDK::SDKManager::NewDesignEvent("Button:Func:Level");
    OpenLevelList();
}

void UIHome::OnClickCollect() {
    PlayButtonSound();
    OpenCollection();
}

void UIHome::OnClickVIP() {
    PlayButtonSound();
    // `_asking` is shared with the level-up button, so one question is open at a time; a tap
    // meanwhile makes its sound and nothing else.
    if (_asking.IsRunning()) return;
    _asking = Run([]() -> Task<> { co_await UIManager::Instance().ShowMsg(VipMessage, VipTitle); });
}

void UIHome::OnClickLevelUp() {
    PlayButtonSound();
    if (_asking.IsRunning()) return;
    _asking = Run(AskLevelUp());
}

Task<> UIHome::AskLevelUp() {
    // Waits for the player's answer; anything but a yes ends the task without a further step.
    const bool go = co_await UIManager::Instance().ShowMsg(
        ConstantPool::msg_LevelUpContent, ConstantPool::msg_BtnYes2GO, "", ConstantPool::msg_LevelUpTitle);
    if (go) OpenRooms();
}

void UIHome::OpenRooms() {}

void UIHome::OpenAlbum() {}

void UIHome::OpenGuestList() {}

void UIHome::OpenLevelList() {}

void UIHome::OpenCollection() {}

void UIHome::Update() {
    BaseUIPanel::Update();
    const Input& keys = Service<Input>();
    // Each key acts on the press, not while held: Q flies the coins in the linear way, E in the
    // scattered one.
    if (keys.GetKeyDown(Key::Q)) FlyDebugCoins(false);
    if (keys.GetKeyDown(Key::E)) FlyDebugCoins(true);
}

void UIHome::FlyDebugCoins(bool scattered) {
    const Ref<RewardEffectMoveController>& coins = _goldController->RewardEffectMoveController();
    if (!coins) return;
    // The callback gets its own Ref, as the coins may still be flying when the counter is
    // destroyed; the gold is then not paid. With the counter alive, the final `true` makes the
    // label count up.
    const Ref<UIGoldController> gold = _goldController;
    auto paid = [gold] {
        if (gold) gold->AddGold(DebugGold, GoldRewardType::Debug, true);
    };
    if (scattered) {
        coins->PlayRandomEffect(Btn_StartGame->GetTransform(), *_goldController->Img_Gold(), DebugGold, paid);
    } else {
        coins->PlayLinearEffect(RectOf(*Btn_StartGame), *_goldController->Img_Gold(), DebugGold, paid);
    }
}

}  // namespace Code
