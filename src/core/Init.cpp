/*
 * Passes the component's wake, frame and destroy calls on to the single Game instance, registering
 * itself there first.
 */
#include "core/Init.h"

#include "core/Game.h"
#include "engine/scene/SceneObject.h"

namespace Core {

void Init::Awake() {
    GetObject().KeepAcrossScenes();
    Game::Instance().SetBehaviour(*this);
}

void Init::Update() {
    Game::Instance().Update();
}

void Init::OnDestroy() {
    Game::Instance().OnDestroy();
}

}  // namespace Core
