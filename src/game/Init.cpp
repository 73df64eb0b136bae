#include "game/Init.h"

#include "core/Game.h"
#include "core/scenes/GameSceneManager.h"
#include "engine/async/Wait.h"
#include "engine/base/TypeBuilder.h"
#include "game/data/GameDataManager.h"
#include "game/managers/EffectManager.h"
#include "game/managers/GameAudioManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/GameModelManager.h"
#include "game/managers/GameSceneController.h"
#include "game/managers/GameStoryManager.h"
#include "game/managers/HomeScreen.h"
#include "game/managers/InputManager.h"

namespace Code {

void Init::Reflect(TypeBuilder<Init>& type) {
    type.Method("EnterGame", &Init::EnterGame);
}

void Init::EnterGame() {
    GameSceneManager::Instance().LoadSceneAsync(HomeScene, LoadSceneMode::Single, /*isUserUILoading=*/false,
                                                /*isAction=*/true, nullptr,
                                                [] { Game::Instance().Behaviour()->Run(Init2Home(&ShowHome)); });
}

std::vector<Init::Manager> Init::Managers() {
    return {
        Manager::Of<GameManager>(),          // the game state, at once
        Manager::Of<GameDataManager>(),      // reads the tables and the saves, at once
        Manager::Of<GameAudioManager>(),     // loads every clip; ready once all are in
        Manager::Of<GameSceneController>(),  // listens to scene changes, at once
        Manager::Of<InputManager>(),         // joins the frame updates, at once
        Manager::Of<EffectManager>(),        // starts loading the effects, at once
        Manager::Of<GameStoryManager>(),     // makes the story record, at once
        Manager::Of<GameModelManager>(),     // makes its cameras, at once; holds earlier requests until then
    };
}

Task<> Init::Init2Home(std::function<void()> callback, std::vector<Manager> managers) {
    for (const Manager& manager : managers) manager.Init();
    for (const Manager& manager : managers) co_await Until(manager.Initialized);
    if (callback) callback();
}

void Init::ShowHome() {
    Game::Instance().Behaviour()->Run(HomeScreen::Show());
}

}  // namespace Code
