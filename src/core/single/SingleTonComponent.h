/// The base of a component of which one should exist: `Instance` finds it in the loaded scenes or makes it, and a
/// second one destroys its own object with an error line.
///
/// An override of `Awake` calls the base's first. The stored instance lives in the engine, so it ends with it.
#pragma once

#include <string>

#include "core/single/ISingleTon.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/base/TypeInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace Core {

template <class T>
class SingleTonComponent : public Engine::Component, public ISingleTon<T> {
public:
    /// None while the engine is not running or is quitting. Otherwise the stored one, else the first active `T` in
    /// the loaded scenes, else a new object named after `T`'s class with a `T` whose `InitLogic` has then run.
    static Engine::Ref<T> Instance() {
        if (!Engine::FindService<Engine::World>() || !Engine::Runtime::Current().IsPlaying()) return nullptr;
        Engine::Ref<T>& stored = Stored();
        if (!stored) stored = Engine::Service<Engine::World>().FindComponent<T>();
        if (!stored) {
            Engine::SceneObject& object = Engine::SceneObject::Create(Engine::ShortTypeName(typeid(T)));
            T& made = object.AddComponent<T>();
            // Awake has stored it unless an override forgot to call the base.
            stored = made;
            made.Init();
        }
        return stored;
    }

    /// Runs `InitLogic` once.
    void Init() {
        if (_isInitial) return;
        _isInitial = true;
        InitLogic();
    }

protected:
    void Awake() override {
        Engine::Ref<T>& stored = Stored();
        if (stored && stored.Get() != this) {
            Engine::Log::Error("场景中已经出现{}脚本,无法再次创建单例", Engine::ShortTypeName(typeid(T)));
            GetObject().Destroy();
            return;
        }
        stored = static_cast<T*>(this);
    }

    virtual void InitLogic() {}

private:
    struct Slot {
        Engine::Ref<T> Instance;
    };

    static Engine::Ref<T>& Stored() { return Engine::Service<Slot>().Instance; }

    bool _isInitial = false;
};

}  // namespace Core
