/// A piece of behaviour or data on a scene object. It is also the scope of the work that it starts, which ends when
/// the component is destroyed (not when it is hidden).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Scope.h"
#include "engine/async/Seconds.h"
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

    /// Calls the component's registered method of that name, which takes no arguments, once `delay` of game time
    /// has passed. It is cancelled with the component's other work when the component is destroyed, or through the
    /// handle. Throws at once for a method that the component's type does not have.
    TaskHandle Invoke(std::string_view method, Seconds delay);

    /// For work that must stop when the component is hidden, such as a panel's timed sequences: a scope that ends
    /// whenever the component is disabled (after `OnDisable`, so that also cancels what that starts in it), and for
    /// good when it is destroyed. Made when first asked for.
    Scope& WhileEnabled();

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

    /// A child of the component's scope that the component can also close.
    class EnabledScope final : public Scope {
    public:
        using Scope::Close;
        using Scope::Scope;
    };

    SceneObject* _object = nullptr;
    std::unique_ptr<EnabledScope> _whileEnabled;
    std::size_t _runningSlot = 0;
    bool _isEnabled = true;
    bool _isAwake = false;
    bool _isRunning = false;
    bool _hasStarted = false;
    bool _isEnding = false;
};

}  // namespace Engine
