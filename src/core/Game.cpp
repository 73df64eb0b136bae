/*
 * Runs the frame's ticks and the final teardown over the registered lists.
 */
#include "core/Game.h"

#include "engine/scene/Runtime.h"

namespace Core {

Scope& Game::WorkHost() const {
    if (_behaviour) return *_behaviour;
    return Engine::Runtime::Current().Work();
}

void Game::Update() {
    _updates.WalkNewestFirst([](IUpdate* update) { update->Update(); });
}

void Game::OnDestroy() {
    _destroys.WalkNewestFirst([](IDestory* destory) { destory->Destory(); });
    // Indexed, with the size read each time, so a disposal may append another.
    for (std::size_t i = 0; i < _disposals.size(); ++i) _disposals[i]();
}

}  // namespace Core
