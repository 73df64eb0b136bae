/// The component at the root of every effect template: it plays the effect's animation and particles and, after a
/// fixed time or when it is hidden, gives the instance back to the pool of the manager that played it.
///
/// A world effect is placed at the point it is played at. One whose particles are drawn in screen space is placed
/// where the main camera shows that point, and scaled from the reference screen it is made for (720 pixels wide)
/// to the real one.
#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/async/Scope.h"
#include "engine/base/Math.h"
#include "engine/base/Reflect.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "game/Code.h"
#include "game/config/EffectMode.h"

namespace Code {

class EffectManager;

class EffectController final : public Component {
public:
    /// The `AutoRecycleTime` of an effect that stays until something hides it.
    static constexpr float UntilHidden = -1;
    /// Width in pixels of the screen that screen-space effects are made for.
    static constexpr float ReferenceWidth = 720;

    static void Reflect(TypeBuilder<EffectController>& type);

    /// Which effect this template is.
    EffectMode Mode() const { return _mode; }

    /// Seconds after being played at which the effect goes back to its pool, or `UntilHidden`.
    float AutoRecycleTime = 1.5f;

    /// Enables the animator, starts the particles afresh (they and those below them), and schedules the return to
    /// the pool.
    void Play();
    /// Disables the animator and stops emitting; particles already out play to their end. Cancels a scheduled
    /// return.
    void Reset();
    /// Gives the instance back to its manager, under its own mode. Nothing before a manager has played it.
    void RecycleSelf();

    /// See the file's comment.
    void PlaceAt(Vec3 world);
    /// The manager whose pool the instance goes back to.
    void SetOwner(EffectManager& owner) { _owner = &owner; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    /// The owner while it is the manager of this launch.
    EffectManager* Owner() const;

    EffectMode _mode = EffectMode::Star;
    Ref<Animator> _animator;
    Ref<ParticleSystem> _particle;
    /// `_particle` and the particle systems below its object, found on waking.
    std::vector<Ref<ParticleSystem>> _systems;
    EffectManager* _owner = nullptr;
    TaskHandle _recycle;
};

}  // namespace Code
