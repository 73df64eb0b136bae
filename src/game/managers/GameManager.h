/// The first of the game's managers: it holds the coarse game state, which scene switching keeps up to date.
#pragma once

#include "core/single/SingleTon.h"
#include "game/Code.h"
#include "game/managers/E_GameState.h"

namespace Code {

class GameManager final : public SingleTon<GameManager> {
public:
    E_GameState GameState = E_GameState::Home;

protected:
    /// Starts at home.
    void InitialLogic() override;

private:
    friend class SingleTon<GameManager>;

    GameManager() = default;
};

}  // namespace Code
