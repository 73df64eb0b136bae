/// One launch of the whole game on the desktop, as the programs start it: the engine on a data folder, the window,
/// the services, the phone's stand-ins and the boot scene. `salon` drives it on the real clock, `autoplay` and the
/// whole-game tests on the stepped one; quitting is destroying it, and a new one may follow in the same process.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "engine/base/Environment.h"
#include "engine/base/Math.h"
#include "engine/scene/Runtime.h"

namespace Desktop {

class GameLaunch {
public:
    struct Options {
        Engine::Environment Folders;
        std::uint64_t Seed = 1;
        std::chrono::system_clock::time_point Date = std::chrono::system_clock::now();
        /// In pixels; zero fits the game's shape to the desktop (720×1280 off screen).
        Engine::Vec2i WindowSize{0};
        /// Width over height of the game's picture; zero for 9:16. A phone of another shape has its own.
        float Aspect = 0;
        /// Off screen: nothing is shown, but everything is drawn and can be captured.
        bool Hidden = false;
        /// Without it the mixer is silent.
        bool UsesSoundCard = true;
    };

    /// Registers the types (once a process), starts the engine and its services, runs the start hooks and loads
    /// the boot scene. The log goes to salon.log in the data folder too. Throws when the window cannot be opened.
    explicit GameLaunch(Options options);
    /// Quits: the game hears of it and saves, then the engine ends.
    ~GameLaunch();
    GameLaunch(const GameLaunch&) = delete;
    GameLaunch& operator=(const GameLaunch&) = delete;

    Engine::Runtime& Runtime() { return *_runtime; }

private:
    std::optional<Engine::Runtime> _runtime;
};

}  // namespace Desktop
