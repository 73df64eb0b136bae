/// The scripted player: before every frame it looks at the screen and, when its hand is free, picks what a player
/// would do next. Boxes and ads come first, then the reward and photo panels, then the step's playbook, then the
/// make-over screen's own buttons and item lists. It keeps count of the visits finished, takes a picture of every
/// new screen, and calls it stuck when the screen has not changed for too long.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "autoplay/Chance.h"
#include "autoplay/Eyes.h"
#include "autoplay/Hand.h"
#include "autoplay/Playbook.h"
#include "engine/base/Object.h"

namespace Engine {
class Scene;
}

namespace Autoplay {

class Shots;

/// The child paths that the player looks for: the game's layout contract.
namespace Paths {
inline constexpr std::string_view PatchBoxButton = "UIWindow/MessgeBox/btn_ok";
inline constexpr std::string_view MessageBox = "UIMsg";
inline constexpr std::string_view Loading = "UILoading";
inline constexpr std::string_view LoadingButton = "UILoading/Btn_Loading";
inline constexpr std::string_view LoadingSkipKey = "UILoading/Progress/Tmp_SkipKey";
inline constexpr std::string_view HouseAd = "HouseAd";
inline constexpr std::string_view HouseAdClose = "HouseAd/Shade/Card/Close";
inline constexpr std::string_view HouseAdShade = "HouseAd/Shade";
inline constexpr std::string_view HouseAdStatus = "HouseAd/Shade/Card/Status";
inline constexpr std::string_view MakeOver = "UIGame";
inline constexpr std::string_view StageLabel = "UIGame/Txt_Step";
inline constexpr std::string_view Next = "UIGame/Btn_/Next";
inline constexpr std::string_view StepComplete = "UIGame/Btn_/StepComplete";
inline constexpr std::string_view GameComplete = "UIGame/Btn_/GameComplete";
inline constexpr std::string_view Reward = "UIStepComplete/Panel/Btn_Complete";
inline constexpr std::string_view TakePhoto = "UIGameComplete/TakePicture/Btn_Take";
inline constexpr std::string_view SavePhoto = "UIGameComplete/Complete/LR/Btn_Save";
inline constexpr std::string_view FinishVisit = "UIGameComplete/Complete/Btn_Complete";
inline constexpr std::string_view StartGame = "UIHome/Guest/Btn_StartGame";
/// The tutorial overlay lets only the button in its frame be pressed, by a tap on the frame.
inline constexpr std::string_view Guide = "UIGuide";
inline constexpr std::string_view GuideFrame = "UIGuide/WhiteBoard";
inline constexpr std::string_view CloseSettings = "UISetting/WhiteBoard/Btn_Close";
/// The stories, the phone chat and the salon talk: a tap on the story hurries it; the chat's replies and the talk's
/// answer plates lie under these parents, the chat's start button at the end.
inline constexpr std::string_view Story = "UIStory/BlackBoard";
inline constexpr std::string_view ChatReplies = "UIDialogue/WhiteBoard/Options/";
inline constexpr std::string_view ChatStart = "UIDialogue/WhiteBoard/Btn_EnterGame";
inline constexpr std::string_view TalkPlates = "UIDialogueMain/Plans/";
}  // namespace Paths

class Player {
public:
    struct Options {
        /// Visits to finish; 0 asks only for the boot to be done: the home scene, or a visit, on screen.
        int Guests = 1;
        /// Game seconds without a change of the screen after which the player is stuck.
        float StuckSeconds = 60;
        /// Pictures of every new screen; none when null.
        Shots* Pictures = nullptr;
    };

    Player(Options options, Chance& dice);

    /// Once before every frame: looks, and starts a gesture on the hand when it is free.
    void Look(Hand& hand);
    /// For a new launch: what it knew of the screen is gone.
    void Relaunched();

    bool IsGoalReached() const { return _isGoalReached; }
    int GuestsFinished() const { return _guestsFinished; }
    /// Set once stuck: what was on screen, and what the player was doing.
    const std::optional<std::string>& Stuck() const { return _stuck; }
    /// What the player did last, for reports.
    const std::string& LastMove() const { return _lastMove; }

private:
    /// The move for this frame, or nothing to wait.
    std::optional<Gesture> Decide(const Eyes& screen);
    std::optional<Gesture> Popups(const Eyes& screen);
    std::optional<Gesture> Panels(const Eyes& screen);
    /// The home screen's start button, the tutorial that may stand over it, and the settings opened by chance.
    std::optional<Gesture> Home(const Eyes& screen);
    /// The stories, the chat and the salon talk: one of the offered answers, or the story's next line.
    std::optional<Gesture> Conversations(const Eyes& screen);
    std::optional<Gesture> Step(const Eyes& screen);
    std::optional<Gesture> MakeOver(const Eyes& screen);
    std::optional<Gesture> ItemList(const Eyes& screen);
    /// A tap on the target, unless the player tapped that object a moment ago and the screen has not caught up.
    std::optional<Gesture> TapOn(const std::optional<Target>& target);

    void Watch(const Eyes& screen);
    void CheckGoal(const Eyes& screen);

    Options _options;
    Chance& _dice;
    /// Game seconds, counted by the player's own frames.
    float _clock = 0;
    float _readyAt = 0;

    std::string _signature;
    float _changedAt = 0;
    bool _isShotDue = false;
    std::optional<std::string> _stuck;
    std::string _lastMove;

    const PlaybookEntry* _playbookEntry = nullptr;
    std::unique_ptr<Playbook> _playbook;
    float _playbookSince = 0;
    int _playbookMoves = 0;
    int _unrecognisedFrames = 0;
    /// The playbook of the step that the player just moved on from: it is not started again while its step is
    /// still seen going.
    const PlaybookEntry* _leftEntry = nullptr;
    float _leftAt = 0;

    Engine::Ref<Engine::SceneObject> _lastTapped;
    float _lastTappedAt = -1000;
    /// The list that got its tap, until it is hidden or the screen stands still a long while after.
    Engine::Ref<Engine::SceneObject> _tappedList;
    float _tappedListAt = 0;

    bool _hasSavedPhoto = false;
    bool _isFinishing = false;
    Engine::Ref<Engine::Scene> _finishingScene;
    int _guestsFinished = 0;
    bool _isGoalReached = false;
};

}  // namespace Autoplay
