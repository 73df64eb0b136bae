/*
 * Sets the game state to home before the base set-up runs.
 */
#include "game/managers/GameManager.h"

namespace Code {

void GameManager::InitialLogic() {
    GameState = E_GameState::Home;
    SingleTon::InitialLogic();
}

}  // namespace Code
