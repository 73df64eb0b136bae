#include "engine/scene/Component.h"

#include "engine/base/Error.h"
#include "engine/base/Service.h"
#include "engine/base/TypeBuilder.h"
#include "engine/base/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace Engine {

void Component::Reflect(TypeBuilder<Component>& type) {
    type.Property("enabled", &Component::IsEnabled, &Component::SetEnabled);
}

Transform& Component::GetTransform() const {
    return _object->GetTransform();
}

const std::string& Component::Name() const {
    return _object->Name();
}

void Component::SetActive(bool active) const {
    _object->SetActive(active);
}

TaskHandle Component::Invoke(std::string_view method, Seconds delay) {
    const TypeInfo& type = Types::Of(*this);
    const MethodInfo* found = type.FindMethod(method);
    if (!found) throw Error("{} has no method {} to call", type.Name, method);
    if (found->ParameterCount != 0) {
        throw Error("{}.{} takes {} arguments: it cannot be called later", type.Name, method, found->ParameterCount);
    }
    return After(delay.Value, [this, &type, name = std::string(method)] { type.Invoke(WholeObject(*this), name); });
}

Scope& Component::WhileEnabled() {
    if (!_whileEnabled) {
        _whileEnabled = std::make_unique<EnabledScope>(this);
        // Work begun in it after the component is destroyed never runs.
        if (_isEnding || !IsAlive()) _whileEnabled->Close();
    }
    return *_whileEnabled;
}

void Component::SetEnabled(bool enabled) {
    if (_isEnabled == enabled) return;
    _isEnabled = enabled;
    SyncRunning();
}

void Component::Wake() {
    if (_isAwake || _isEnding || !IsAlive()) return;
    _isAwake = true;
    Guarded([this] { Awake(); });
}

void Component::SyncRunning() {
    const bool run = _isAwake && _isEnabled && !_isEnding && _object && _object->IsActiveInHierarchy();
    if (run == _isRunning) return;
    // The flag changes first, so that a callback which toggles the component again sees where it stands.
    _isRunning = run;
    World& world = Service<World>();
    if (run) {
        world.AddRunning(*this);
        Guarded([this] { OnEnable(); });
    } else {
        world.RemoveRunning(*this);
        Guarded([this] { OnDisable(); });
        // Unless `OnDisable` enabled it again.
        if (_whileEnabled && !_isRunning) _whileEnabled->End();
    }
}

void Component::End() {
    if (!IsAlive()) return;
    _isEnding = true;
    SyncRunning();
    if (_whileEnabled) _whileEnabled->Close();
    Close();
    // Cleared first: a destruction started from inside `OnDestroy` must not call it again.
    if (std::exchange(_isAwake, false)) Guarded([this] { OnDestroy(); });
    MarkDead();
}

}  // namespace Engine
