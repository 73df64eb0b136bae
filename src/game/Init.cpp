#include "game/Init.h"

#include "core/Game.h"
#include "core/scenes/GameSceneManager.h"
#include "engine/async/Wait.h"
#include "engine/base/TypeBuilder.h"

namespace Code {

void Init::Reflect(TypeBuilder<Init>& type) {
    type.Method("EnterGame", &Init::EnterGame);
}

void Init::EnterGame() {
    GameSceneManager::Instance().LoadSceneAsync(HomeScene, LoadSceneMode::Single, /*isUserUILoading=*/false,
                                                /*isAction=*/true, nullptr,
                                                [] { Game::Instance().Behaviour()->Run(StartUp()); });
}

std::vector<Init::Manager> Init::Managers() {
    return {};
}

Task<> Init::StartUp() {
    for (const Manager& manager : Managers()) {
        manager.Init();
        co_await Until(manager.Initialized);
    }
}

}  // namespace Code
