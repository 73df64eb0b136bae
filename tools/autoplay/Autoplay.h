/// A whole run of the scripted player: the real game launched in this process on the stepped clock, random input
/// first when asked, then the player until its goal is reached, something fails or it is stuck. The program
/// `autoplay` and the whole-game tests both run it.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Environment.h"
#include "engine/base/Math.h"

namespace Autoplay {

struct RunOptions {
    /// The data folder and the content; the run goes on from whatever the data folder holds.
    Engine::Environment Folders;
    /// The phone's screen in pixels, of any shape (720×1600, say); zero for 720×1280.
    Engine::Vec2i WindowSize{0};
    /// Visits to finish; 0 only boots the game: into its home scene, or on into a visit.
    int Guests = 1;
    /// Frames of random input before the player starts.
    int MonkeyFrames = 0;
    /// Seeds the game and the player's and the monkey's choices.
    std::uint64_t Seed = 1;
    /// Where the pictures of every screen go; none when empty.
    std::optional<std::filesystem::path> ShotsDir;
    /// Game seconds without a change of the screen after which the run fails as stuck.
    float StuckSeconds = 60;
    /// Game seconds after which the run fails whatever it is doing; zero for 120 and 600 for each visit.
    float TimeLimit = 0;
    std::chrono::system_clock::time_point Date = std::chrono::system_clock::now();
    /// Parts of error lines that are expected: such lines are no failure. By default the one error that the game
    /// logs by design in play: the ads' load handler calls a retry superseded by a newer failure an error, which
    /// happens whenever the game asks for two interstitials within the retry delay.
    std::vector<std::string> ExpectedErrors{
        "AdsLoadHandler.AsyncLoad Exception: the retry was cancelled by a newer failure"};
};

struct Outcome {
    bool IsGoalReached = false;
    int GuestsFinished = 0;
    int Launches = 0;
    std::uint64_t Frames = 0;
    /// Every failure: error lines and exceptions in the log, an exception out of a frame, being stuck, the time
    /// limit. Each one a line or a few.
    std::vector<std::string> Failures;
    /// Pictures taken, the stuck one included.
    int Shots = 0;

    bool IsSuccess() const { return IsGoalReached && Failures.empty(); }
    float Seconds() const;
};

/// Runs the game to the goal. Writes a line for each failure as it happens, and a summary at the end, to `report`.
Outcome Run(const RunOptions& options, std::ostream& report);

}  // namespace Autoplay
