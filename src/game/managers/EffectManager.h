/// Plays the short effects that mark success (stars on the face, paper over the reward) from pools of instances,
/// one pool an effect, all kept under the persistent object "EffectManager".
///
/// Setting up starts loading the templates, one after another, and counts as done at once: until an effect's
/// template is in, playing it shows nothing. Each template is filed under the mode that its controller declares.
/// A template that cannot be loaded, has no controller or declares a mode that another has taken is left out with
/// an error line; the others still come in.
#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "core/IDestory.h"
#include "core/pool/ObjPool.h"
#include "core/single/SingleTon.h"
#include "engine/async/Scope.h"
#include "engine/scene/Template.h"
#include "game/Code.h"
#include "game/config/EffectMode.h"
#include "game/managers/EffectController.h"

namespace Code {

class EffectManager final : public SingleTon<EffectManager>, public IDestory {
public:
    /// An effect's template lies at this followed by its mode's name.
    static constexpr std::string_view Prefix = "Fx_";
    static constexpr const char* RootName = "EffectManager";

    /// Takes an instance from the mode's pool, places it at the world position and starts it. Empty, showing
    /// nothing, while the mode has no pool.
    Ref<EffectController> Play(EffectMode mode, Vec3 position);
    /// Stops the effect and puts it back in the mode's pool; nothing when the mode has no pool.
    void Recycle(EffectMode mode, EffectController& controller);

    /// Drops the pools, releases the templates and stops loading. Instances already made stay.
    void Destory() override;

    /// Whether the mode's template is in.
    bool HasPool(EffectMode mode) const { return _pools.contains(mode); }
    /// The instances waiting in the mode's pool.
    std::size_t CountIdle(EffectMode mode) const;
    /// Where the instances live; empty before setting up.
    const Ref<SceneObject>& Root() const { return _root; }

protected:
    /// Joins the loop host's teardown, makes the root and starts the loads.
    void InitialLogic() override;

private:
    friend class SingleTon<EffectManager>;

    EffectManager() = default;

    Task<> LoadTemplates();
    /// Files the template's pool under the mode it declares. False, with an error line, when it cannot.
    bool AddPool(const std::shared_ptr<Template>& effect, std::string_view address);

    Ref<SceneObject> _root;
    /// Pools cannot move, hence the pointers.
    std::map<EffectMode, std::unique_ptr<ObjPool<EffectController>>> _pools;
    /// Held so that the pools' templates live; released at teardown.
    std::vector<std::shared_ptr<Template>> _templates;
    Scope _loading;
};

}  // namespace Code
