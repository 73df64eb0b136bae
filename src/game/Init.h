/// The game's entry: the boot calls `EnterGame` by name once the content package is up to date and the scene and
/// UI managers are set up.
#pragma once

#include <functional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Reflect.h"
#include "game/Code.h"

namespace Code {

class Init {
public:
    /// The scene that the game opens on.
    static constexpr const char* HomeScene = "Home";

    static void Reflect(TypeBuilder<Init>& type);

    /// Loads the home scene without the loading screen, then starts the game's start-up sequence on the loop
    /// host's component. Returns at once.
    static void EnterGame();

    /// A manager of the game as the start-up sequence sees it: it is told to set itself up, then waited for.
    struct Manager {
        std::function<void()> Init;
        std::function<bool()> Initialized;
    };

    /// The game's managers in the order in which they are set up. None yet: the home scene stands alone.
    static std::vector<Manager> Managers();

private:
    /// Sets the managers up one after another, each waited for before the next.
    static Task<> StartUp();
};

}  // namespace Code
