#include "sdk/reactive/UnRegisterTrigger.h"

#include <algorithm>
#include <utility>

#include "engine/base/Service.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace SDK {

namespace {
// A handle that dies with its object, so a new launch makes a new trigger.
Engine::Ref<UnRegisterCurrentSceneUnloadedTrigger> sceneUnloadedTrigger;
}  // namespace

UnRegisterHandle UnRegisterTrigger::AddUnRegister(UnRegisterHandle handle) {
    if (handle && std::find(_unRegisters.begin(), _unRegisters.end(), handle) == _unRegisters.end()) {
        _unRegisters.push_back(handle);
    }
    return handle;
}

void UnRegisterTrigger::RemoveUnRegister(const UnRegisterHandle& handle) {
    std::erase(_unRegisters, handle);
}

void UnRegisterTrigger::UnRegister() {
    // Taken out first: ending a handle may add or remove others.
    for (const auto& handle : std::exchange(_unRegisters, {})) handle->UnRegister();
}

UnRegisterCurrentSceneUnloadedTrigger& UnRegisterCurrentSceneUnloadedTrigger::Get() {
    if (!sceneUnloadedTrigger) {
        auto& object = Engine::SceneObject::Create("UnRegisterCurrentSceneUnloadedTrigger");
        sceneUnloadedTrigger = &object.AddComponent<UnRegisterCurrentSceneUnloadedTrigger>();
    }
    return *sceneUnloadedTrigger;
}

void UnRegisterCurrentSceneUnloadedTrigger::Awake() {
    GetObject().KeepAcrossScenes();
    // Connected for the life of this component, which is its scope.
    Engine::Service<Engine::World>().SceneUnloaded.Connect(*this, [this](Engine::Scene&) { UnRegister(); });
}

}  // namespace SDK
