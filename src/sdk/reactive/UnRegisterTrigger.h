/// Components that end handles when something happens to their scene object: its disable, its destruction, or
/// the unloading of a scene. Each object carries at most one trigger of each kind.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "sdk/reactive/IUnRegister.h"

namespace SDK {

class UnRegisterTrigger : public Engine::Component {
public:
    /// A handle is held once.
    UnRegisterHandle AddUnRegister(UnRegisterHandle handle);
    /// Takes the handle out without ending it.
    void RemoveUnRegister(const UnRegisterHandle& handle);
    /// Ends every handle held, then forgets them all.
    void UnRegister();

    std::size_t Count() const { return _unRegisters.size(); }

protected:
    UnRegisterTrigger() = default;

private:
    std::vector<UnRegisterHandle> _unRegisters;
};

/// Ends its handles at every disable of its object. Handles are not renewed when the object is shown again: only
/// those added afterwards end at the next disable.
class UnRegisterOnDisableTrigger final : public UnRegisterTrigger {
protected:
    void OnDisable() override { UnRegister(); }
};

class UnRegisterOnDestroyTrigger final : public UnRegisterTrigger {
protected:
    void OnDestroy() override { UnRegister(); }
};

/// The one trigger, on an object of its own kept across scene loads, that ends its handles at every scene unload.
class UnRegisterCurrentSceneUnloadedTrigger final : public UnRegisterTrigger {
public:
    /// Made on first use in a launch.
    static UnRegisterCurrentSceneUnloadedTrigger& Get();

protected:
    void Awake() override;
};

}  // namespace SDK
