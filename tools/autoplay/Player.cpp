#include "autoplay/Player.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "autoplay/Shots.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace Autoplay {

namespace {

/// A person's pause between two moves, in game seconds.
constexpr float MovePause = 0.25f;
/// The same object is not tapped again sooner than this: its tap may take a moment to show.
constexpr float RetapPause = 1.5f;
/// The screen stands this long before its picture is taken, so that what moves in has arrived.
constexpr float ShotSettle = 0.6f;
/// How long the player waits at most for a new screen to stand still for its picture.
constexpr float ShotPatience = 2;
/// A list that got a tap gets another when the screen has not changed for this long after.
constexpr float ListRetry = 8;
/// Frames that a step may go unrecognised (a tool moving off and on) before its playbook is dropped.
constexpr int ForgetFrames = 30;
/// Game seconds that the step left behind may still be seen leaving (its tool going back to the rack).
constexpr float LeavingSeconds = 3;
/// What the house ads say once the reward is earned.
constexpr std::string_view RewardEarned = "Reward earned!";

bool IsLocked(const Eyes& screen, const Target& cell) {
    // A locked item shows a lock over it; unlocking it takes a rewarded ad, which the player does not watch for
    // items.
    for (const Engine::Ref<Engine::SceneObject>& part : screen.Within(*cell.Object)) {
        std::string name = part->Name();
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (name.find("lock") != std::string::npos && name.find("unlock") == std::string::npos) return true;
    }
    return false;
}

}  // namespace

Player::Player(Options options, Chance& dice) : _options(options), _dice(dice) {}

void Player::Relaunched() {
    _signature.clear();
    _changedAt = _clock;
    _playbook.reset();
    _playbookEntry = nullptr;
    _lastTapped = nullptr;
    _tappedList = nullptr;
    _isFinishing = false;
    _finishingScene = nullptr;
    _hasSavedPhoto = false;
}

void Player::Look(Hand& hand) {
    _clock += FrameTime;
    const Eyes screen;
    Watch(screen);
    CheckGoal(screen);
    if (_isGoalReached || _stuck || hand.IsBusy() || _clock < _readyAt) return;
    // A new screen is pictured before the player touches it, unless it never stands still.
    if (_options.Pictures && _isShotDue && _clock - _changedAt < ShotPatience) return;
    if (std::optional<Gesture> move = Decide(screen)) {
        _lastMove = move->Description();
        Engine::Log::Info("autoplay: {}", _lastMove);
        _readyAt = _clock + move->Seconds() + MovePause;
        hand.Play(std::move(*move));
    }
}

void Player::Watch(const Eyes& screen) {
    std::string signature = screen.Signature();
    if (_playbookEntry) signature += "|" + _playbookEntry->Name;
    if (signature != _signature) {
        _signature = std::move(signature);
        _changedAt = _clock;
        _isShotDue = true;
    }
    if (!_isGoalReached && !_stuck && _clock - _changedAt > _options.StuckSeconds) {
        _stuck = fmt::format("nothing changed on screen for {:.0f} s of game time; the last move was: {}; {}\n{}",
                             _clock - _changedAt, _lastMove.empty() ? "none" : _lastMove,
                             _playbookEntry ? "the step was played by the playbook " + _playbookEntry->Name
                                            : "no playbook knew the step",
                             screen.Describe());
    }
    if (_isShotDue && _clock - _changedAt >= ShotSettle) {
        _isShotDue = false;
        if (!_options.Pictures) return;
        const std::vector<std::string> panels = screen.Panels();
        std::string name = screen.SceneName();
        if (!panels.empty()) name += "-" + panels.back();
        // The make-over screen's stage ("Step 2"), and the step's playbook when one plays it.
        const std::optional<std::string> stage = screen.Text(Paths::StageLabel);
        if (!panels.empty() && panels.back() == Paths::MakeOver && stage && !stage->empty()) {
            name += "-" + *stage;
        }
        if (_playbookEntry) name += "-" + _playbookEntry->Name;
        _options.Pictures->Take(name);
    }
}

void Player::CheckGoal(const Eyes& screen) {
    if (_options.Guests <= 0) {
        // The boot is done when its window is gone and the game stands without a load, at home or already in a
        // visit, which the game may go on to by itself: so it is pictured at once.
        _isGoalReached = !screen.IsShown("UIWindow") && !screen.IsShown(Paths::Loading) &&
                         (screen.SceneName() == "Home" || screen.IsShown(Paths::MakeOver));
        if (_isGoalReached && _options.Pictures) _options.Pictures->Take(screen.SceneName());
        return;
    }
    if (_isFinishing) {
        // The visit counts once the game has moved on from it: another scene is in and no load is showing.
        Engine::Scene& active = Engine::Service<Engine::World>().ActiveScene();
        if (&active != _finishingScene.Get() && !screen.IsShown(Paths::Loading)) {
            _isFinishing = false;
            _hasSavedPhoto = false;
            ++_guestsFinished;
            Engine::Log::Info("autoplay: visit {} finished; now in scene {}", _guestsFinished, screen.SceneName());
            if (_guestsFinished >= _options.Guests) _isGoalReached = true;
        }
    }
}

std::optional<Gesture> Player::Decide(const Eyes& screen) {
    if (auto move = Popups(screen)) return move;
    if (auto move = Conversations(screen)) return move;
    if (auto move = Panels(screen)) return move;
    if (auto move = Home(screen)) return move;
    if (auto move = Step(screen)) return move;
    if (auto move = MakeOver(screen)) return move;
    return ItemList(screen);
}

std::optional<Gesture> Player::TapOn(const std::optional<Target>& target) {
    if (!target) return std::nullopt;
    if (target->Object == _lastTapped && _clock - _lastTappedAt < RetapPause) return Gesture::Rest(FrameTime);
    _lastTapped = target->Object;
    _lastTappedAt = _clock;
    return Gesture::Tap(target->Point)
        .Describe(fmt::format("tap {} at ({:.0f}, {:.0f})", target->Path, target->Point.x, target->Point.y));
}

std::optional<Gesture> Player::Popups(const Eyes& screen) {
    if (screen.IsShown(Paths::HouseAd)) {
        // A rewarded card closes once it has paid; the others close with a tap anywhere.
        if (screen.IsShown(Paths::HouseAdClose)) {
            if (screen.Text(Paths::HouseAdStatus) != std::string(RewardEarned)) return Gesture::Rest(FrameTime);
            return TapOn(screen.Button(Paths::HouseAdClose));
        }
        if (auto tap = TapOn(screen.Button(Paths::HouseAdShade))) return tap;
        return Gesture::Rest(FrameTime);
    }
    if (auto tap = TapOn(screen.Button(Paths::PatchBoxButton))) return tap;
    // A box asks or tells: its first button agrees.
    for (const Target& button : screen.Buttons()) {
        for (const std::string& panel : screen.Panels()) {
            if (panel.starts_with(Paths::MessageBox) && button.Path.find("/" + panel + "/") != std::string::npos) {
                return TapOn(button);
            }
        }
    }
    if (screen.IsShown(Paths::Loading)) {
        if (auto tap = TapOn(screen.Button(Paths::LoadingButton))) return tap;
        const std::optional<std::string> prompt = screen.Text(Paths::LoadingSkipKey);
        if (prompt && !prompt->empty()) {
            return Gesture::Tap(screen.ScreenSize() * 0.5f).Describe("tap the loading screen to go on");
        }
        return Gesture::Rest(FrameTime);
    }
    return std::nullopt;
}

std::optional<Gesture> Player::Panels(const Eyes& screen) {
    if (auto tap = TapOn(screen.Button(Paths::Reward))) return tap;
    if (auto tap = TapOn(screen.Button(Paths::TakePhoto))) return tap;
    if (!_hasSavedPhoto) {
        if (auto tap = TapOn(screen.Button(Paths::SavePhoto))) {
            _hasSavedPhoto = true;
            return tap;
        }
    }
    if (!_isFinishing) {
        if (auto tap = TapOn(screen.Button(Paths::FinishVisit))) {
            _isFinishing = true;
            _finishingScene = &Engine::Service<Engine::World>().ActiveScene();
            return tap;
        }
    }
    return std::nullopt;
}

std::optional<Gesture> Player::Home(const Eyes& screen) {
    if (screen.IsShown(Paths::Guide)) {
        const Engine::Ref<Engine::SceneObject> frame = screen.Find(Paths::GuideFrame);
        const std::optional<Engine::Vec2> point = frame ? screen.ScreenPoint(*frame) : std::nullopt;
        if (!point) return Gesture::Rest(FrameTime);
        if (frame == _lastTapped && _clock - _lastTappedAt < RetapPause) return Gesture::Rest(FrameTime);
        _lastTapped = frame;
        _lastTappedAt = _clock;
        return Gesture::Tap(*point).Describe("tap the button that the tutorial frames");
    }
    if (auto tap = TapOn(screen.Button(Paths::CloseSettings))) return tap;
    return TapOn(screen.Button(Paths::StartGame));
}

std::optional<Gesture> Player::Conversations(const Eyes& screen) {
    if (auto tap = TapOn(screen.Button(Paths::Story))) return tap;
    for (const std::string_view parent : {Paths::ChatReplies, Paths::TalkPlates}) {
        std::vector<Target> answers;
        for (const Target& button : screen.Buttons()) {
            if (button.Path.find(parent) != std::string::npos) answers.push_back(button);
        }
        if (!answers.empty()) return TapOn(answers[_dice.Pick(answers.size())]);
    }
    return TapOn(screen.Button(Paths::ChatStart));
}

std::optional<Gesture> Player::Step(const Eyes& screen) {
    const PlaybookEntry* entry = Playbooks::Recognise(screen);
    if (entry != _leftEntry || _clock - _leftAt > LeavingSeconds) _leftEntry = nullptr;
    if (entry && entry == _leftEntry) return std::nullopt;
    if (!entry) {
        if (_playbook && ++_unrecognisedFrames > ForgetFrames) {
            _playbook.reset();
            _playbookEntry = nullptr;
        }
        return std::nullopt;
    }
    _unrecognisedFrames = 0;
    if (entry != _playbookEntry || !_playbook) {
        Engine::Log::Info("autoplay: the screen shows the step of playbook {}", entry->Name);
        _playbookEntry = entry;
        _playbook = entry->Make();
        _playbookSince = _clock;
        _playbookMoves = 0;
    }
    const bool isDone = std::ranges::any_of(std::array{Paths::GameComplete, Paths::StepComplete, Paths::Next},
                                            [&](std::string_view path) { return screen.Button(path).has_value(); });
    if (isDone && !_playbook->PlaysOnOnceDone()) return std::nullopt;
    std::optional<Gesture> move =
        _playbook->Next({.Screen = screen, .Dice = _dice, .Seconds = _clock - _playbookSince, .Moves = _playbookMoves});
    if (move) {
        ++_playbookMoves;
        if (move->Description().empty())
            move->Describe(entry->Name);
        else
            move->Describe(entry->Name + ": " + move->Description());
    }
    return move;
}

std::optional<Gesture> Player::MakeOver(const Eyes& screen) {
    for (const std::string_view path : {Paths::GameComplete, Paths::StepComplete, Paths::Next}) {
        if (auto tap = TapOn(screen.Button(path))) {
            // The step is over: its playbook goes with it.
            if (_playbookEntry) {
                _leftEntry = _playbookEntry;
                _leftAt = _clock;
            }
            _playbook.reset();
            _playbookEntry = nullptr;
            _tappedList = nullptr;
            return tap;
        }
    }
    return std::nullopt;
}

std::optional<Gesture> Player::ItemList(const Eyes& screen) {
    const Engine::Ref<Engine::SceneObject> makeOver = screen.Find(Paths::MakeOver);
    const Engine::Ref<Engine::SceneObject> list =
        makeOver ? screen.FindWith("ScrollRect", makeOver.Get()) : Engine::Ref<Engine::SceneObject>();
    if (!list) {
        _tappedList = nullptr;
        return std::nullopt;
    }
    if (list == _tappedList && _clock - std::max(_tappedListAt, _changedAt) < ListRetry) return std::nullopt;
    const std::vector<Target> cells = Moves::ItemCells(screen);
    if (cells.empty()) return std::nullopt;
    _tappedList = list;
    _tappedListAt = _clock;
    return TapOn(cells[_dice.Pick(cells.size())]);
}

namespace Moves {

std::vector<Target> ItemCells(const Eyes& screen) {
    const Engine::Ref<Engine::SceneObject> makeOver = screen.Find(Paths::MakeOver);
    if (!makeOver) return {};
    const Engine::Ref<Engine::SceneObject> list = screen.FindWith("ScrollRect", makeOver.Get());
    if (!list) return {};
    std::vector<Target> cells = screen.ListCells(Eyes::PathOf(*list));
    std::erase_if(cells, [&](const Target& cell) { return IsLocked(screen, cell); });
    return cells;
}

std::optional<Gesture> TapAnItem(const Turn& turn) {
    const std::vector<Target> cells = ItemCells(turn.Screen);
    if (cells.empty()) return std::nullopt;
    const Target& cell = cells[turn.Dice.Pick(cells.size())];
    return Gesture::Tap(cell.Point).Describe("tap the item " + cell.Path);
}

}  // namespace Moves

}  // namespace Autoplay
