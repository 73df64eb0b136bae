/// The salon's home screen: the portrait of the guest unlocked last in the mirror with its level and the start
/// button, the player's head, name and title, the menu buttons and the gold counter. Its top, left and right edges
/// slide in when it is shown and out when it is hidden.
///
/// Each time it is shown it asks the story gate for the story due at that guest's level (or, failing that and with
/// 200 gold, for the rooms story); while a story it started plays, the guest group stays hidden, and the story's end
/// shows it and points the tutorial overlay at the button that the story speaks of (the third level's story starts
/// the visit instead). A button that the installation's feature set hides gets no tutorial. The title is read
/// again whenever the screen is on top again, so that a level-up in the screens above it shows at once.
///
/// Its template names its parts by child path (`Top`, `Left`, `Right`, `Guest`, `Left/Head/Img_Icon`, ...: see the
/// fields). The buttons that lead to the rooms, the album, the guest and level lists and the collection go through
/// one seam each (`OpenRooms`, ...), which the screens behind them fill in.
#pragma once

#include <optional>

#include "core/panels/BaseUIPanel.h"
#include "engine/async/Scope.h"
#include "engine/async/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "game/Code.h"

namespace Code {

class UIGoldController;

class UIHome final : public BaseUIPanel {
public:
    static constexpr const char* LevelFormat = "level {}";
    static constexpr const char* VipMessage = "VIP features are not available";
    static constexpr const char* VipTitle = "Hint";
    /// Gold from which the rooms story is offered when no level story plays.
    static constexpr int RoomsStoryGold = 200;
    /// Where the red dots sit on their buttons, in half button sizes from the centre.
    static constexpr float RedDotOffset = 0.65f;
    /// Coins that a debug key flies to the gold counter, and the gold that they bring.
    static constexpr int DebugGold = 10;

    static void Reflect(TypeBuilder<UIHome>& type);

    void OnLoad() override;
    void OnReShow() override;
    void OnExit() override;

    // The parts, bound when the screen is made.
    Ref<Image> Img_Bg;
    Ref<RectTransform> Top;
    Ref<RectTransform> Right;
    Ref<RectTransform> Left;
    Ref<RectTransform> Guest;
    Ref<Image> Img_PlayerHead;
    Ref<Label> Tmp_PlayerName;
    Ref<Label> Tmp_PlayerTitle;
    Ref<Button> Btn_LevelUp;
    Ref<RawImage> Raw_Character;
    Ref<Button> Btn_Phone;
    Ref<Button> Btn_StartGame;
    Ref<Label> Tmp_Level;
    Ref<Button> Btn_Rooms;
    Ref<Button> Btn_Album;
    Ref<Button> Btn_Guest;
    Ref<Button> Btn_Level;
    Ref<Button> Btn_Collect;
    Ref<Button> Btn_VIP;

    const Ref<UIGoldController>& GoldController() const { return _goldController; }
    /// The guest unlocked last, as of the latest show.
    int CurCharacterID() const { return _curCharacterID; }
    /// Seconds that an edge takes to slide.
    float Duration() const { return _duration; }
    /// Whether the story and tutorial choice of the latest show is still waiting on the story gate.
    bool IsDeciding() const { return _deciding.IsRunning(); }

protected:
    void Awake() override;
    void Update() override;
    void Show_Default() override;
    void Hide_Default() override;
    void OnShowAnimStart() override;
    void OnHideAnimStart() override;

private:
    void BindParts();
    void WireButtons();
    void ArrangeForFeatures();
    void RegisterRedDots();

    /// Fills in the player's head, name and title and the guest's level.
    void ShowPlayer(int level);
    void ShowTitle();
    /// Plays the story due now, if any; shows the guest group at once when none starts.
    Task<> DecideStory(int level);
    /// What the end of a story started from here does.
    void OnStoryEnd(int storyID);
    /// Points the tutorial overlay at the button, unless the button is not there to be pressed.
    void Teach(const Ref<Button>& button);
    Task<> PushGuide(Ref<Button> button);

    /// Slides the edges to where they rest (in) or off the screen (out); `arrived` runs when the right edge is there.
    void Slide(bool in, std::function<void()> arrived);
    void KillSlides();

    void OnClickStartGame();
    void OnClickRooms();
    void OnClickAlbum();
    void OnClickGuest();
    void OnClickLevel();
    void OnClickCollect();
    void OnClickVIP();
    void OnClickLevelUp();
    Task<> AskLevelUp();
    /// Flies the debug coins from the start button to the counter's coin, and pays for them when the last lands.
    void FlyDebugCoins(bool scattered);

    // The seams to the screens behind the menu buttons. Each does nothing until its screen exists.
    /// Loads the rooms model, then shows the rooms over the home screen.
    void OpenRooms();
    /// Closes the home screen and shows the album.
    void OpenAlbum();
    void OpenGuestList();
    void OpenLevelList();
    void OpenCollection();

    Ref<UIGoldController> _goldController;
    float _topHeight = 0;
    float _leftWidth = 0;
    float _rightWidth = 0;
    float _duration = 0.3f;
    int _curCharacterID = 0;

    Tween _topTween;
    Tween _leftTween;
    Tween _rightTween;
    /// The story and tutorial choice of the current show; a new show ends it.
    TaskHandle _deciding;
    /// The boxes that the level-up and VIP buttons open, one at a time.
    TaskHandle _asking;
};

}  // namespace Code
