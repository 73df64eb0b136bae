/*
 * Runs one pooled effect instance from `Play` to its return. `Play` restarts the particles and
 * schedules `RecycleSelf`, which passes the instance to the owning `EffectManager`; the manager in
 * turn calls `Reset` and puts it in the pool. Effects marked `UntilHidden` have no timer and take
 * the same path from `OnDisable`.
 */
#include "game/managers/EffectController.h"

#include "engine/base/TypeBuilder.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Display.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/managers/EffectManager.h"

namespace Code {

void EffectController::Reflect(TypeBuilder<EffectController>& type) {
    type.Base<Component>()
        .Field("_mode", &EffectController::_mode)
        .Field("_animator", &EffectController::_animator)
        .Field("_particle", &EffectController::_particle)
        .Field("AutoRecycleTime", &EffectController::AutoRecycleTime)
        .Method("Play", &EffectController::Play)
        .Method("Reset", &EffectController::Reset)
        .Method("RecycleSelf", &EffectController::RecycleSelf);
}

void EffectController::Awake() {
    // Without a particle system `_systems` stays empty, and `Play` and `Reset` drive only the
    // animator.
    if (!_particle) return;
    _systems = _particle->GetObject().GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive);
}

void EffectController::Play() {
    if (_animator) _animator->SetEnabled(true);
    for (const Ref<ParticleSystem>& system : _systems) {
        if (!system) continue;
        // What an earlier showing left behind froze when the instance was pooled.
        system->Stop(true);
        system->Play();
    }
    // A timer left from an earlier `Play` would otherwise cut the new showing short.
    _recycle.Cancel();
    // The method is named by text, which must match the name registered in `Reflect`.
    if (AutoRecycleTime != UntilHidden) _recycle = Invoke("RecycleSelf", AutoRecycleTime);
}

void EffectController::Reset() {
    if (_animator) _animator->SetEnabled(false);
    for (const Ref<ParticleSystem>& system : _systems) {
        if (system) system->Stop();
    }
    _recycle.Cancel();
}

void EffectController::RecycleSelf() {
    if (EffectManager* owner = Owner()) owner->Recycle(_mode, *this);
}

void EffectController::PlaceAt(Vec3 world) {
    Transform& transform = GetTransform();
    if (!_particle || !_particle->IsScreenSpace()) {
        transform.SetPosition(world);
        return;
    }
    // On a screen 1080 pixels wide the scale becomes 1080 / 720 = 1.5. With no main camera the
    // effect goes to the middle of the screen.
    const Vec2 screen(ScreenSize());
    Vec2 at = screen * 0.5f;
    if (const Camera* camera = Camera::Main()) at = Vec2(camera->WorldToScreenPoint(world));
    transform.SetPosition(Vec3(at, 0));
    transform.SetLocalScale(Vec3(screen.x / ReferenceWidth));
}

void EffectController::OnDisable() {
    // Timed effects are not returned on hiding; their scheduled call does that.
    if (AutoRecycleTime == UntilHidden) RecycleSelf();
}

// `_owner` is only compared, never dereferenced, so a pointer to a manager that is no longer the
// current one yields null and the recycle does nothing.
EffectManager* EffectController::Owner() const {
    EffectManager* current = EffectManager::Find();
    return current && current == _owner ? current : nullptr;
}

}  // namespace Code
