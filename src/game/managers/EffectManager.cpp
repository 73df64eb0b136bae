/*
 * Loads one template per effect mode in the background and builds a pool from each. `Play` takes
 * an instance from a pool, and the instance later comes back through `Recycle`, called by its own
 * controller. `_templates` holds what was loaded so that `Destory` can unload it after the pools
 * are gone.
 */
#include "game/managers/EffectManager.h"

#include <exception>
#include <string>

#include <fmt/format.h>

#include "core/Game.h"
#include "core/Message.h"
#include "core/resources/ResManager.h"

namespace Code {

void EffectManager::InitialLogic() {
    Game::Instance().RegisterDestory(*this);
    SceneObject& root = SceneObject::Create(RootName);
    root.KeepAcrossScenes();
    // Needed before the loads start, because `AddPool` uses the root's transform as the parent for
    // each pool.
    _root = root;
    _loading.Run(LoadTemplates());
    SingleTon::InitialLogic();
}

Task<> EffectManager::LoadTemplates() {
    // `Length` serves as the loop's bound and is not loaded as an effect.
    for (int index = 0; index < static_cast<int>(EffectMode::Length); ++index) {
        const std::string address = std::string(Prefix) + std::string(EffectModeName(static_cast<EffectMode>(index)));
        std::shared_ptr<Template> effect;
        try {
            effect = co_await ResManager::Instance().AsyncLoadAsset<Template>(address, 0);
        } catch (const std::exception& failure) {
            MESSAGE_ERROR(fmt::format("The effect {} could not be loaded: {}", address, failure.what()));
            continue;
        }
        // Kept before `AddPool` can refuse it, so a template without a pool is still unloaded in
        // `Destory`.
        _templates.push_back(effect);
        AddPool(effect, address);
    }
}

bool EffectManager::AddPool(const std::shared_ptr<Template>& effect, std::string_view address) {
    const Ref<EffectController> controller = effect->Root().GetComponent<EffectController>();
    if (!controller) {
        MESSAGE_ERROR(fmt::format("The effect {} has no EffectController at its root", address));
        return false;
    }
    // Checked first because `emplace` would silently keep the earlier pool; this way the clash is
    // reported.
    if (_pools.contains(controller->Mode())) {
        MESSAGE_ERROR(fmt::format("The effect {} is a {}, which {}{} is already", address,
                                  EffectModeName(controller->Mode()), Prefix, EffectModeName(controller->Mode())));
        return false;
    }
    _pools.emplace(controller->Mode(), std::make_unique<ObjPool<EffectController>>(_root->GetTransform(), controller));
    return true;
}

Ref<EffectController> EffectManager::Play(EffectMode mode, Vec3 position) {
    const auto found = _pools.find(mode);
    // Covers a template still loading as well as one left out, so callers must expect an empty
    // result.
    if (found == _pools.end()) return {};
    const Ref<EffectController> effect = found->second->Request();
    // Position and owner are set before the start: particles then begin at the right point, and
    // the scheduled return finds its manager.
    effect->PlaceAt(position);
    effect->SetOwner(*this);
    effect->Play();
    return effect;
}

void EffectManager::Recycle(EffectMode mode, EffectController& controller) {
    const auto found = _pools.find(mode);
    if (found == _pools.end()) return;
    // Stops the effect and cancels its timer before pooling, so an old timer cannot recycle an
    // instance that is already idle.
    controller.Reset();
    found->second->Recycle(controller);
}

std::size_t EffectManager::CountIdle(EffectMode mode) const {
    const auto found = _pools.find(mode);
    return found == _pools.end() ? 0 : found->second->CountIdle();
}

void EffectManager::Destory() {
    // The order matters: ending the loads first keeps a late template from adding a pool after the
    // clear, and the pools go before the templates they were built from.
    _loading.End();
    _pools.clear();
    for (const std::shared_ptr<Template>& effect : _templates) ResManager::Instance().UnloadAsset(effect);
    _templates.clear();
}

}  // namespace Code
