#include "core/Game.h"

namespace Core {

void Game::Update() {
    _updates.WalkNewestFirst([](IUpdate* update) { update->Update(); });
}

void Game::OnDestroy() {
    _destroys.WalkNewestFirst([](IDestory* destory) { destory->Destory(); });
    for (std::size_t i = 0; i < _disposals.size(); ++i) _disposals[i]();
}

}  // namespace Core
