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

    /// Loads the home scene without the loading screen; once it is in, runs `Init2Home` on the loop host's
    /// component, which then shows the home screen. Returns at once.
    static void EnterGame();

    /// A manager of the game as the start-up sees it: it is told to set itself up, then waited for.
    struct Manager {
        std::function<void()> Init;
        std::function<bool()> Initialized;

        template <class M>
        static Manager Of() {
            return {[] { M::Instance().Init(); }, [] { return M::Instance().Initialized(); }};
        }
    };

    /// The game's managers in the order in which they are set up and then waited for.
    static std::vector<Manager> Managers();

    /// Sets every manager up in one go, in order, so that each may use those before it; then waits for each to
    /// report itself set up, in the same order, one frame's test at a time; then runs `callback` (may be empty).
    static Task<> Init2Home(std::function<void()> callback, std::vector<Manager> managers = Managers());

    /// The step after the start-up: shows the home screen, on the loop host's component.
    static void ShowHome();
};

}  // namespace Code
