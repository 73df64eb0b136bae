/*
 * Drives one automated play of the game from launch to verdict. A loop alternates decisions and
 * frames: random moves while the frame count is below the number asked for, after that the
 * player's own, and in each frame the hand acts before the game steps. The log watcher gathers
 * errors on the side and they are drained into the outcome after each frame, so a logged error
 * ends the loop just as a missed time limit or a stuck player does. All of it ends in one outcome
 * and a summary on the report stream.
 */
#include "autoplay/Autoplay.h"

#include <mutex>
#include <ostream>
#include <variant>

#include <fmt/format.h>

#include "autoplay/Chance.h"
#include "autoplay/Eyes.h"
#include "autoplay/Hand.h"
#include "autoplay/Monkey.h"
#include "autoplay/Player.h"
#include "autoplay/Shots.h"
#include "desktop/GameLaunch.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/graphics/Graphics.h"
#include "engine/input/Input.h"
#include "engine/services/ShareSheet.h"

namespace Autoplay {

namespace {

/// Collects the log's errors and caught exceptions, from any thread, as failures.
class FailureWatch {
public:
    // Keeps a reference to the list, not a copy, so the run's options must outlive the watch.
    explicit FailureWatch(const std::vector<std::string>& expected)
        : _expected(expected), _watcher([this](Engine::Log::Level level, std::string_view line) {
              if (level != Engine::Log::Level::Error && level != Engine::Log::Level::Exception) return;
              // An expected part may stand anywhere in the line, and its case must match. An empty
              // string in the list would match each line and so hide all failures.
              for (const std::string& part : _expected) {
                  if (line.find(part) != std::string_view::npos) return;
              }
              const std::scoped_lock lock(_mutex);
              _lines.emplace_back(fmt::format("{} in the log: {}",
                                              level == Engine::Log::Level::Error ? "an error" : "an exception", line));
          }) {}

    /// The failures seen since the last call.
    std::vector<std::string> Take() {
        const std::scoped_lock lock(_mutex);
        // The exchange empties the list under the lock, so a line is handed out once even while
        // other threads log.
        return std::exchange(_lines, {});
    }

private:
    const std::vector<std::string>& _expected;
    std::mutex _mutex;
    std::vector<std::string> _lines;
    // Declared last, so that the mutex and the list exist before the callback can run, and outlive
    // it on destruction.
    Engine::Log::Watcher _watcher;
};

/// The share sheet while the player plays: it opens no other program, and says what it was given.
class KeptShareSheet final : public Engine::ShareSheet {
public:
    bool Share(const Engine::Path& file, std::string_view mediaType) override {
        Engine::Log::Info("autoplay: the share sheet was given {} ({})", file.string(), mediaType);
        return true;
    }
};

// One run from start to outcome, for a single `Go`: the counts and failures pile up in `_outcome`
// and are not reset between calls.
class Runner {
public:
    // The player's initialiser also creates `_shots` and passes its address on, so `_shots` must
    // stay declared before `_player`; the dice likewise come before the monkey and the player that
    // are given them.
    Runner(const RunOptions& options, std::ostream& report)
        : _options(options),
          _report(report),
          _dice(options.Seed),
          _monkey(_dice),
          _watch(options.ExpectedErrors),
          _player({.Guests = options.Guests,
                   .StuckSeconds = options.StuckSeconds,
                   .Pictures = options.ShotsDir ? &_shots.emplace(*options.ShotsDir) : nullptr},
                  _dice) {}

    // Goal and failure are kept apart: a run that reached its goal still fails when an error turns
    // up in the frame after it or while the game shuts down.
    Outcome Go() {
        // With no limit given, one visit gets 120 + 600 = 720 s and a mere boot 120 s; a negative
        // visit count is taken as 0.
        const float limit = _options.TimeLimit > 0 ? _options.TimeLimit
                                                   : 120.0f + 600.0f * static_cast<float>(std::max(_options.Guests, 0));
        const std::uint64_t frameLimit = static_cast<std::uint64_t>(limit / FrameTime);
        try {
            Launch();
            while (!_outcome.IsGoalReached && _outcome.Failures.empty()) {
                if (_outcome.Frames >= frameLimit) {
                    Fail(fmt::format("the goal was not reached within {:.0f} s of game time; the last move was: {}\n{}",
                                     limit, _player.LastMove(), Eyes().Describe()),
                         "time-limit");
                    break;
                }
                // Compares the frames of the whole run, those of the monkey's pauses included, not
                // the number of its moves.
                if (_outcome.Frames < static_cast<std::uint64_t>(std::max(_options.MonkeyFrames, 0))) {
                    MonkeyAround();
                } else {
                    _player.Look(_hand);
                    if (_player.Stuck()) {
                        Fail("stuck: " + *_player.Stuck(), "stuck");
                        break;
                    }
                    _outcome.IsGoalReached = _player.IsGoalReached();
                    _outcome.GuestsFinished = _player.GuestsFinished();
                }
                Frame();
            }
            _launch.reset();
        } catch (const std::exception& error) {
            Fail(fmt::format("the game stopped with an exception: {}", error.what()), "");
            _launch.reset();
        }
        // Drains the log once more now that the game is gone, for errors logged during its
        // shutdown.
        Collect();
        if (_shots) _outcome.Shots = _shots->Count() + _extraShots;
        Summarise();
        return _outcome;
    }

private:
    // Starts the game, or starts it again on the same folders. The old launch is destroyed before
    // the new one is built, so that two games do not live in this process at once.
    void Launch() {
        _hand.Forget();
        _launch.reset();
        Engine::Environment folders = _options.Folders;
        folders.IsStepped = true;
        _launch.emplace(
            Desktop::GameLaunch::Options{.Folders = std::move(folders),
                                         .Seed = _options.Seed + static_cast<std::uint64_t>(_outcome.Launches),
                                         .Date = _options.Date,
                                         .WindowSize = _options.WindowSize,
                                         .Aspect = Aspect(),
                                         .Hidden = true,
                                         .UsesSoundCard = false});
        ++_outcome.Launches;
        Engine::InstallService<Engine::ShareSheet>(std::make_shared<KeptShareSheet>());
        // Frames are drawn only for the pictures: the game's logic never waits for drawing.
        Engine::Service<Engine::Graphics>().SetDrawing(_options.ShotsDir.has_value());
        _player.Relaunched();
    }

    /// The player's screen is the phone's: a size given is the whole picture, whatever its shape.
    float Aspect() const {
        // 720×1600 gives 0.45. Unless both sides are positive the result is 0, which also keeps a
        // zero height out of the division.
        const Engine::Vec2i size = _options.WindowSize;
        return size.x > 0 && size.y > 0 ? static_cast<float>(size.x) / static_cast<float>(size.y) : 0;
    }

    // The hand moves first, so that its touches are in place when the game steps. Collecting at
    // the end lets the loop in `Go` see this frame's errors before it decides on another.
    void Frame() {
        _hand.Step();
        _launch->Runtime().Step(FrameTime);
        ++_outcome.Frames;
        Collect();
    }

    void MonkeyAround() {
        // A gesture lasts over several frames; a new move is drawn once the hand is free again.
        if (_hand.IsBusy()) return;
        const Monkey::Move move = _monkey.Next(Eyes());
        if (const auto* gesture = std::get_if<Gesture>(&move)) {
            Engine::Log::Info("autoplay: {}", gesture->Description());
            _hand.Play(*gesture);
        } else if (const auto* pause = std::get_if<Monkey::Pause>(&move)) {
            Engine::Log::Info("autoplay: monkey: the app goes to the background for {:.1f} s", pause->Seconds);
            Engine::Runtime& runtime = _launch->Runtime();
            Engine::Input& input = Engine::Service<Engine::Input>();
            // The finger is lifted before the pause, so that no touch is held across it.
            _hand.Lift();
            runtime.SetPaused(true);
            input.WindowMinimized.Emit(true);
            // Steps real frames while paused, so the wait counts towards the time limit and the
            // monkey's frames, and errors logged meanwhile are still collected.
            for (float waited = 0; waited < pause->Seconds; waited += FrameTime) Frame();
            runtime.SetPaused(false);
            input.WindowMinimized.Emit(false);
        } else {
            Engine::Log::Info("autoplay: monkey: the game is quit and started again");
            Launch();
        }
    }

    void Collect() {
        for (std::string& line : _watch.Take()) Fail(std::move(line), "");
    }

    // Records a failure and, given a picture name, tries to save the screen under it. That needs a
    // running game, so callers must fail before they drop `_launch`. A picture that cannot be
    // taken is reported but is no failure of its own.
    void Fail(std::string what, std::string_view pictureName) {
        _report << "autoplay: " << what << '\n';
        _outcome.Failures.push_back(std::move(what));
        if (pictureName.empty() || !_launch) return;
        const std::filesystem::path folder = _shots ? _shots->Folder() : _options.Folders.DataDir;
        try {
            const std::filesystem::path file = folder / fmt::format("{}.png", pictureName);
            Shots::TakeInto(file);
            ++_extraShots;
            _report << "autoplay: the screen then: " << file.string() << '\n';
        } catch (const std::exception& error) {
            _report << "autoplay: no picture of the screen: " << error.what() << '\n';
        }
    }

    void Summarise() {
        // One visit reads "1 visit finished", two read "2 visits finished"; with no visits asked
        // for, the line tells of the boot instead.
        const std::string visits =
            fmt::format("{} visit{}", _outcome.GuestsFinished, _outcome.GuestsFinished == 1 ? "" : "s");
        _report << fmt::format("autoplay: {} {} in {:.0f} s of game time ({} frames, {} launch{})",
                               _outcome.IsSuccess() ? "done:" : "failed:",
                               _options.Guests > 0 ? visits + " finished"
                                                   : (_outcome.IsGoalReached ? "the boot done" : "the boot not done"),
                               _outcome.Seconds(), _outcome.Frames, _outcome.Launches,
                               _outcome.Launches == 1 ? "" : "es");
        if (_shots) _report << fmt::format("; {} pictures in {}", _outcome.Shots, _shots->Folder().string());
        _report << '\n';
    }

    const RunOptions& _options;
    std::ostream& _report;
    Chance _dice;
    Monkey _monkey;
    FailureWatch _watch;
    std::optional<Shots> _shots;
    Player _player;
    Hand _hand;
    std::optional<Desktop::GameLaunch> _launch;
    Outcome _outcome;
    // Pictures that `Fail` took directly, which the count kept by `_shots` does not include.
    int _extraShots = 0;
};

}  // namespace

// Game time summed over all launches, not the time that passed on the wall clock.
float Outcome::Seconds() const {
    return static_cast<float>(Frames) * FrameTime;
}

Outcome Run(const RunOptions& options, std::ostream& report) {
    return Runner(options, report).Go();
}

}  // namespace Autoplay
