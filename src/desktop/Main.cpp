// The desktop program: reads the options, opens the window and runs the frame loop until the window closes.
#include <chrono>
#include <iostream>
#include <optional>
#include <random>
#include <thread>

#include <CLI/CLI.hpp>

#include "desktop/GameLaunch.h"
#include "desktop/Launch.h"
#include "engine/scene/Runtime.h"

namespace {

void RunLoop(Engine::Runtime& runtime) {
    using Clock = std::chrono::steady_clock;
    constexpr auto frameBudget = std::chrono::microseconds(16'667);
    auto last = Clock::now();
    while (!runtime.IsQuitRequested()) {
        const auto now = Clock::now();
        runtime.Step(std::chrono::duration<float>(now - last).count());
        last = now;
        // Vertical sync paces the loop where it works; this keeps an off-screen or unsynced window near 60 frames.
        const auto spent = Clock::now() - now;
        if (spent < frameBudget) std::this_thread::sleep_for(frameBudget - spent);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Desktop::LaunchOptions options;
    CLI::App app{"Veylin's Salon: a make-over game.", "salon"};
    Desktop::AddLaunchOptions(app, options);
    app.set_version_flag("--version", std::string(Desktop::Version));
    if (const std::optional<int> exitCode = Desktop::ParseCommandLine(app, argc, argv, std::cout, std::cerr)) {
        return *exitCode;
    }

    try {
        Desktop::GameLaunch launch({.Folders = Desktop::ResolveFolders(options),
                                    .Seed = std::random_device{}(),
                                    .Date = std::chrono::system_clock::now(),
                                    .WindowSize = Desktop::WindowSize(options)});
        RunLoop(launch.Runtime());
    } catch (const std::exception& error) {
        std::cerr << "salon: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
