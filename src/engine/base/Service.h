/// Singletons that end with the engine, so that one process can quit and launch again. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace Engine {

namespace Detail {
template <class T>
inline T* serviceInstance = nullptr;

void AtServicesEnd(std::function<void()> release);
/// Destroys all services, newest first.
void EndServices();
}  // namespace Detail

/// The instance of `T` if there is one.
template <class T>
T* FindService() {
    return Detail::serviceInstance<T>;
}

/// Makes `instance` the one that `Service<T>()` returns. This is how a backend gets behind an interface.
template <class T>
T& InstallService(std::shared_ptr<T> instance) {
    Detail::serviceInstance<T> = instance.get();
    Detail::AtServicesEnd([instance]() mutable {
        const T* ending = instance.get();
        instance.reset();
        if (Detail::serviceInstance<T> == ending) Detail::serviceInstance<T> = nullptr;
    });
    return *instance;
}

[[noreturn]] void ThrowMissingService(const std::type_info& type);

/// The one `T` of this launch, made on first use. A `T` that cannot be made must have been installed.
template <class T>
T& Service() {
    if (T* instance = FindService<T>()) return *instance;
    if constexpr (std::is_default_constructible_v<T>) {
        return InstallService(std::make_shared<T>());
    } else {
        ThrowMissingService(typeid(T));
    }
}

}  // namespace Engine
