/// The game's coarse state: on the home screen or in a visit. The other values are kept for the game's own sake
/// and never set.
#pragma once

#include <cstdint>

namespace Code {

enum class E_GameState : std::int32_t {
    Home = 0,
    Playing = 1,
    Pause = 2,
    Recover = 3,
    ViewAD = 4,
};

}  // namespace Code
