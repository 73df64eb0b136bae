/// The loop host: ticks the registered objects once a frame, tears them down when the application ends, and names
/// the component on which objects that are not components run their timed sequences.
///
/// Both lists are walked newest first by `WalkList`'s rule, so the object registered last is ticked first. The
/// lists hold their objects by address: an object unregisters before it is destroyed, unless it lives as long as
/// the engine (the managers do).
#pragma once

#include <vector>

#include "core/Core.h"
#include "core/IDestory.h"
#include "core/IUpdate.h"
#include "core/WalkList.h"
#include "core/single/SingleTon.h"
#include "engine/scene/Component.h"

namespace Core {

class Game final : public SingleTon<Game> {
public:
    /// The host of timed sequences: the boot component, once it exists. Following it before then throws.
    const Ref<Component>& Behaviour() const { return _behaviour; }
    void SetBehaviour(Component& host) { _behaviour = host; }
    /// Where an object that is not a component runs its timed sequences: the boot component, or, before it exists
    /// (a test without the boot, say), the runtime's own work, which ends with the engine.
    Scope& WorkHost() const;

    /// Appends the object as the newest entry unless it is registered already.
    void RegisterUpdate(IUpdate& update) { _updates.Add(&update); }
    void UnregisterUpdate(IUpdate& update) { _updates.Remove(&update); }
    void RegisterDestory(IDestory& destory) { _destroys.Add(&destory); }
    void UnregisterDestory(IDestory& destory) { _destroys.Remove(&destory); }

    /// A failure of an entry ends this frame's walk and goes on to the caller; the next frame starts again from
    /// the newest entry.
    void Update();

    /// Tears the registered objects down, newest first, then disposes the singletons named by `DisposeAtEnd`.
    /// A failure ends the teardown there. The lists are kept.
    void OnDestroy();

    /// Has `OnDestroy` call `S::Instance().Dispose()` after the teardown list, in the order of these calls. The
    /// resource manager uses it to shut the asset package down last.
    template <class S>
    void DisposeAtEnd() {
        for (auto* dispose : _disposals) {
            if (dispose == &DisposeOf<S>) return;
        }
        _disposals.push_back(&DisposeOf<S>);
    }

private:
    friend class SingleTon<Game>;

    Game() = default;

    template <class S>
    static void DisposeOf() {
        S::Instance().Dispose();
    }

    Ref<Component> _behaviour;
    WalkList<IUpdate*> _updates;
    WalkList<IDestory*> _destroys;
    std::vector<void (*)()> _disposals;
};

}  // namespace Core
