/*
 * Hides a guest's step data objects once, then shows those asked for by name. InitModel fetches
 * the names for a character and passes them to ShowSteps, which calls InitData first. Awake calls
 * it too, and `_initialized` lets only the first call hide anything.
 */
#include "game/visit/CharacterController.h"

#include "engine/base/Error.h"
#include "engine/base/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "game/data/GameDataManager.h"
#include "game/visit/EyeController.h"

namespace Code {

void CharacterController::Reflect(TypeBuilder<CharacterController>& type) {
    type.Base<Component>()
        .Field("EyeController", &CharacterController::EyeController)
        .Field("_data", &CharacterController::_data)
        .Field("Chat", &CharacterController::Chat);
}

void CharacterController::Awake() {
    InitData();
}

void CharacterController::InitData() {
    if (_initialized) return;
    _initialized = true;
    if (!_data) return;
    const SceneObject& root = _data->GetObject();
    for (int i = root.ChildCount() - 1; i >= 0; --i) root.Child(i).SetActive(false);
}

void CharacterController::ShowSteps(std::span<const std::string> stepNames) {
    // Uses up the one-time hiding before anything is shown, so that a later Awake does not hide
    // these steps again.
    InitData();
    if (stepNames.empty()) return;
    if (!_data) throw Engine::Error("{} has no data root to show the steps of", GetObject().Name());
    const SceneObject& root = _data->GetObject();
    for (const std::string& name : stepNames) {
        const Ref<SceneObject> step = root.Find(name);
        // Only a direct child of the root counts. Steps earlier in the list are already shown when
        // this throws.
        if (!step || step->Parent() != &root) {
            throw Engine::Error("{} has no step data '{}' under {}", GetObject().Name(), name, root.Name());
        }
        step->SetActive(true);
    }
}

void CharacterController::InitModel(int characterID) {
    ShowSteps(GameDataManager::Instance().GetCharacterStepNames(characterID));
}

}  // namespace Code
