/*
 * Drives a story as a chain of stages held in `_stage`. `ShowContent` takes the next row,
 * `ShowLine` loads its picture and types it, `LineTyped` starts the wait, and `WaitOver` goes back
 * to `ShowContent` through the tap handler, until the rows run out and `StoryOver` closes the
 * panel. `tween` holds whichever of typing or waiting is under way, so a tap finishes either the
 * same way. `Init` must come after `OnShowAnimStart`, which ends running work and sets the stage
 * back to `NotStarted`.
 */
#include "game/screens/UIStory.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/panels/UIManager.h"
#include "core/panels/UIPanelAttributes.h"
#include "core/resources/ResManager.h"
#include "engine/async/TextTween.h"
#include "engine/base/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "game/config/ConstantPool.h"
#include "game/data/GameDataManager.h"
#include "game/managers/GameModelManager.h"
#include "game/managers/GameStoryManager.h"
#include "game/screens/ChildPart.h"
#include "game/screens/TypingText.h"

namespace Code {

void UIStory::Reflect(TypeBuilder<UIStory>& type) {
    type.Base<BaseUIPanel>()
        .With(UIPanelLayerAttribute(UILayer::High))
        .With(UIPanelAnimParamAttribute(UIPanelAnimShowMode::Extras, UIPanelAnimHideMode::Extras, 0.2f, 0.2f))
        .With(UIPanelAnimExtraAttribute("WhiteBoard", "BlackBoard", 0.95f));
}

void UIStory::OnLoad() {
    BaseUIPanel::OnLoad();
    const SceneObject& self = GetObject();
    Btn_BlackBoard = ChildPart<Button>(self, "BlackBoard");
    Img_BG = ChildPart<Image>(self, "BlackBoard/Img_BG");
    Raw_Guest = ChildPart<RawImage>(self, "WhiteBoard/Raw_Guest");
    Img_Player = ChildPart<Image>(self, "WhiteBoard/Img_Player");
    BG_Guest = ChildPart<SceneObject>(self, "WhiteBoard/T_Content/BG_Guest");
    Tmp_Name_Guest = ChildPart<Label>(self, "WhiteBoard/T_Content/BG_Guest/Tmp_Name_Guest");
    BG_Player = ChildPart<SceneObject>(self, "WhiteBoard/T_Content/BG_Player");
    Tmp_Name_Player = ChildPart<Label>(self, "WhiteBoard/T_Content/BG_Player/Tmp_Name_Player");
    Tmp_Content = ChildPart<Label>(self, "WhiteBoard/T_Content/Tmp_Content");
    Btn_BlackBoard->OnClick.Connect(*this, {this, &UIStory::OnClickBtn_BlackBoard});
    // Nested in the enabled scope, so it can be ended earlier, when the hide starts, and still
    // ends with the panel's disabling.
    _showing = std::make_unique<Scope>(&WhileEnabled());
}

void UIStory::OnShowAnimStart() {
    BaseUIPanel::OnShowAnimStart();
    _showing->End();
    PreInit();
}

void UIStory::PreInit() {
    Img_BG->SetColor(Color(0, 0, 0, 0));
    Raw_Guest->GetObject().SetActive(false);
    Img_Player->GetObject().SetActive(false);
    BG_Guest->SetActive(false);
    BG_Player->SetActive(false);
    Tmp_Content->SetText("");
    tween = {};
    _stage = Stage::NotStarted;
}

void UIStory::Init(int id, std::function<void()> onEnd) {
    storyID = id;
    callback = std::move(onEnd);
    curContentIndex = 0;
    storyList = GameStoryManager::Instance().GameStoryData().GetStoryList(storyID);
    _stage = Stage::Idle;
    const bool hasGuest = std::ranges::any_of(storyList, [](const StoryConfigPtr& row) { return !row->Self; });
    if (hasGuest) {
        Raw_Guest->SetTexture(GameModelManager::Instance().GuestTexture());
        const GameDataManager& hub = GameDataManager::Instance();
        // An unknown guest id leaves the name label as it was.
        if (const GuestInfoPtr guest = hub.CharacterConfig().Find(hub.GameData().MaxUnlockedGuestId())) {
            Tmp_Name_Guest->SetText(guest->Name);
        }
    }
    Tmp_Name_Player->SetText(ConstantPool::PlayerName);
    ShowContent();
}

void UIStory::ShowContent() {
    if (curContentIndex >= static_cast<int>(storyList.size())) {
        StoryOver();
        return;
    }
    _showing->Run(ShowLine(storyList[static_cast<std::size_t>(curContentIndex++)]));
}

// The row is taken by value, so the coroutine keeps it across the load. A row without a
// background, or whose load gives nothing, types over the picture already there.
Task<> UIStory::ShowLine(StoryConfigPtr row) {
    if (!row->Background.empty()) {
        // The line types over its own picture; until that is in, taps wait with it.
        _stage = Stage::Loading;
        if (std::shared_ptr<Sprite> picture = co_await ResManager::Instance().AsyncLoadSprite(row->Background)) {
            _loaded.push_back(picture);
            storyBG = std::move(picture);
            Img_BG->SetSprite(storyBG);
            Img_BG->SetColor(Color::White());
        }
    }
    Raw_Guest->GetObject().SetActive(!row->Self);
    BG_Guest->SetActive(!row->Self);
    Img_Player->GetObject().SetActive(row->Self);
    BG_Player->SetActive(row->Self);
    tween.Kill();
    _stage = Stage::Typing;
    // With 21 stops there are 20 steps between them, which type in 20 * 0.03 = 0.6 s.
    const auto characters = static_cast<float>(TypingStops(row->Content, true).size() - 1);
    tween = TypeWithSound(*_showing, *Tmp_Content, row->Content, characters * CharacterTime).OnComplete([this] {
        LineTyped();
    });
}

void UIStory::LineTyped() {
    _stage = Stage::Waiting;
    // This tween changes nothing and serves as a timer that a tap can complete, just like the
    // typing.
    tween = Tweens::To(
                *_showing, [] { return 0.0f; }, [](float) {}, 1.0f, LineStay)
                .OnComplete([this] { WaitOver(); });
}

void UIStory::WaitOver() {
    // Must be `Idle` before the handler is called: in `Waiting` it would complete the tween again
    // instead of showing the next line.
    _stage = Stage::Idle;
    Tmp_Content->SetText("");
    OnClickBtn_BlackBoard();
}

void UIStory::OnClickBtn_BlackBoard() {
    switch (_stage) {
        case Stage::Typing:
        case Stage::Waiting:
            tween.Complete();
            break;
        case Stage::Idle:
            ShowContent();
            break;
        case Stage::NotStarted:
        case Stage::Loading:
        case Stage::Over:
            break;
    }
}

void UIStory::StoryOver() {
    if (_stage == Stage::Over) return;
    // Set before the pop, because `OnHideAnimStart` turns any other stage into `NotStarted`.
    _stage = Stage::Over;
    UIManager::Instance().Pop(*this);
    GameStoryManager::Instance().GameStoryData().RecordStoryID(storyID);
    // The callback is taken out of the member first, so it runs once and may itself set a new one
    // through `Init`.
    if (const std::function<void()> onEnd = std::exchange(callback, nullptr)) onEnd();
}

// A close from elsewhere only stops the work: the story is not recorded here and its callback does
// not run.
void UIStory::OnHideAnimStart() {
    BaseUIPanel::OnHideAnimStart();
    _showing->End();
    tween.Kill();
    if (_stage != Stage::Over) _stage = Stage::NotStarted;
}

// Pictures are released here and not in `OnHideAnimStart`, as they are still on the backdrop while
// the panel goes. `_loaded` has one entry per load, so a picture loaded twice is unloaded twice.
void UIStory::OnHide() {
    BaseUIPanel::OnHide();
    for (const std::shared_ptr<Sprite>& picture : _loaded) ResManager::Instance().UnloadAsset(picture);
    _loaded.clear();
    storyBG = nullptr;
    Img_BG->SetSprite(nullptr);
    Raw_Guest->SetTexture(nullptr);
}

}  // namespace Code
