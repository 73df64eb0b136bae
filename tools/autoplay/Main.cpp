// The scripted player as a program: the game's own options, and what to play.
#include <chrono>
#include <iostream>
#include <optional>

#include <CLI/CLI.hpp>

#include "autoplay/Autoplay.h"
#include "desktop/Launch.h"

// Parsing fills the two option structs through the bound references, and only then are the
// folders, window size and date worked out from them. The exit code is 0 for a successful run, 1
// for a failed one or an exception, or whatever the parser hands back.
int main(int argc, char** argv) {
    Desktop::LaunchOptions launch;
    Autoplay::RunOptions run;
    std::string shots;
    CLI::App app{
        "Plays Veylin's Salon by touch alone, off screen, on the stepped clock. Exits 0 only when the goal "
        "was reached and nothing failed.",
        "autoplay"};
    Desktop::AddLaunchOptions(app, launch);
    app.add_option("--guests", run.Guests, "Visits to finish; 0 only boots the game, into its home scene or a visit")
        ->default_val(1)
        ->check(CLI::NonNegativeNumber);
    app.add_option("--monkey", run.MonkeyFrames, "Frames of random input before playing")
        ->default_val(0)
        ->check(CLI::NonNegativeNumber);
    app.add_option("--seed", run.Seed, "Seeds the game and the player's choices")->default_val(1);
    app.add_option("--shots", shots, "A folder for a picture of every screen and step");
    // Zero is refused: a limit of 0 would make the check in Player::Watch true on the first
    // unchanged frame.
    app.add_option("--stuck", run.StuckSeconds,
                   "Game seconds without a change on screen after which the run fails as stuck")
        ->default_val(60)
        ->check(CLI::PositiveNumber);
    app.set_version_flag("--version", std::string(Desktop::Version));
    if (const std::optional<int> exitCode = Desktop::ParseCommandLine(app, argc, argv, std::cout, std::cerr)) {
        return *exitCode;
    }

    try {
        run.Folders = Desktop::ResolveFolders(launch);
        run.WindowSize = Desktop::WindowSize(launch);
        // Made absolute so that a later change of working directory cannot move the pictures
        // elsewhere.
        if (!shots.empty()) run.ShotsDir = std::filesystem::absolute(shots);
        // This is the wall clock, so runs with the same seed still get different dates.
        run.Date = std::chrono::system_clock::now();
        return Autoplay::Run(run, std::cout).IsSuccess() ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "autoplay: " << error.what() << '\n';
        return 1;
    }
}
