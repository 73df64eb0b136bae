/// Events kept by their type, one of each: a launch-wide registry, and instances of it for narrower owners.
#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <typeindex>

#include "engine/base/Service.h"
#include "sdk/reactive/EasyEvent.h"

namespace SDK {

class EasyEvents {
public:
    /// The launch-wide event of type `T`, made on first use.
    template <std::derived_from<IEasyEvent> T>
    static T& Get() {
        return Engine::Service<EasyEvents>().GetOrAddEvent<T>();
    }

    template <std::derived_from<IEasyEvent> T>
    static void Register() {
        Engine::Service<EasyEvents>().AddEvent<T>();
    }

    /// Keeps an existing event of that type.
    template <std::derived_from<IEasyEvent> T>
    void AddEvent() {
        _typeEvents.try_emplace(typeid(T), std::make_shared<T>());
    }

    /// Null when there is none.
    template <std::derived_from<IEasyEvent> T>
    T* GetEvent() const {
        const auto found = _typeEvents.find(typeid(T));
        return found == _typeEvents.end() ? nullptr : static_cast<T*>(found->second.get());
    }

    template <std::derived_from<IEasyEvent> T>
    T& GetOrAddEvent() {
        AddEvent<T>();
        return *GetEvent<T>();
    }

private:
    std::map<std::type_index, std::shared_ptr<IEasyEvent>> _typeEvents;
};

}  // namespace SDK
