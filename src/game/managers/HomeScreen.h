/// The home screen as the rest of the game opens it: after the start-up and after every load of the home scene.
#pragma once

#include "engine/async/Task.h"
#include "game/Code.h"

namespace Code {

class HomeScreen {
public:
    /// Shows the home panel over the home scene and completes once it is shown. Until the game has its home panel,
    /// the home scene itself (the salon's wall and the title) is the home screen, so there is nothing to show.
    static Task<> Show();
};

}  // namespace Code
