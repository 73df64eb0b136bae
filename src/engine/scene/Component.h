/// A piece of behaviour or data on a scene object. It is also the scope of the work that it starts, which ends when
/// the component is destroyed (not when it is hidden).
#pragma once

#include <string>
#include <vector>

#include "engine/async/Scope.h"
#include "engine/base/Object.h"
#include "engine/base/Reflect.h"

namespace Engine {

class SceneObject;
class Transform;

class Component : public Object, public Scope {
public:
    static void Reflect(TypeBuilder<Component>& type);

    /// Not available in the constructor: set up in `Awake`.
    SceneObject& GetObject() const { return *_object; }
    Transform& GetTransform() const;
    const std::string& Name() const;

    /// Shows or hides the component's whole object.
    void SetActive(bool active) const;

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    /// True from `OnEnable` to `OnDisable`: enabled, on an object that is active in a scene.
    bool IsActiveAndEnabled() const { return _isRunning; }

    /// The first `T` on the same object, or an empty handle. Defined in SceneObject.h, with the wider searches.
    template <class T>
    Ref<T> GetComponent() const;

    /// For the content check: throws when fields that were each readable do not fit together. No asset is loaded
    /// and no callback has run.
    virtual void Validate() const {}

protected:
    /// Once, when the object is first active, enabled or not, with all fields set. Of a tree that appears at once,
    /// parents wake before children and all wake before any is enabled, even those that an earlier `Awake` hid.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first `Update`.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken. Its scope has ended; its object and the rest of the tree still stand.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class Transform;
    friend class World;

    void Wake();
    /// Calls `OnEnable` or `OnDisable` if the component's state asks for it.
    void SyncRunning();
    void End();

    SceneObject* _object = nullptr;
    std::size_t _runningSlot = 0;
    bool _isEnabled = true;
    bool _isAwake = false;
    bool _isRunning = false;
    bool _hasStarted = false;
    bool _isEnding = false;
};

}  // namespace Engine
