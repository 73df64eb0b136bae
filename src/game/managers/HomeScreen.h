/// The home screen as the rest of the game opens it: after the start-up and after every load of the home scene.
#pragma once

#include "engine/async/Task.h"
#include "game/Code.h"

namespace Code {

class HomeScreen {
public:
    /// Pushes the home panel over the home scene and completes once it is shown.
    static Task<> Show();
};

}  // namespace Code
