/// A pool of objects made from one template: `Request` hands one out, `Recycle` takes it back.
///
/// `T` is a scene object or a component type, handed out as a `Ref<T>`; a pool of components keeps their objects.
/// Any other `T` is copied from its template and handed out as a shared pointer, and only stored.
#pragma once

#include <concepts>
#include <memory>
#include <type_traits>

#include "core/Core.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Core {

template <class T>
concept PooledInScene = std::same_as<T, Engine::SceneObject> || std::derived_from<T, Engine::Component>;

template <class T>
concept Poolable = PooledInScene<T> || (!std::derived_from<T, Engine::Object> && std::copy_constructible<T>);

template <Poolable T>
using PoolHandle = std::conditional_t<PooledInScene<T>, Engine::Ref<T>, std::shared_ptr<T>>;

template <Poolable T>
class IPool {
public:
    using Handle = PoolHandle<T>;

    virtual ~IPool() = default;
    virtual Handle Request() = 0;
    virtual void Recycle(Handle item) = 0;
};

}  // namespace Core
