/// A callback that can be found again: two listeners are equal when they name the same method of the same object.
#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/base/Object.h"

namespace Engine {

/// Written `{this, &Type::Method}`, or made from any callable. A plain function equals itself; a lambda equals only
/// the copies of the listener made from it. A method of an `Object` is no longer called once that is destroyed.
template <class... Args>
class Listener {
public:
    Listener() = default;
    Listener(std::nullptr_t) {}

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method> && std::invocable<Method, T*, Args...>
    Listener(T* object, Method method) : _target(object) {
        Store(method);
        _call = [](const Listener& self, Args... args) {
            (static_cast<T*>(self._target)->*self.Stored<Method>())(std::forward<Args>(args)...);
        };
        if constexpr (std::derived_from<T, Object>) _alive = object->LifeFlag();
    }

    template <class Callable>
        requires(!std::same_as<Callable, Listener> && std::invocable<Callable&, Args...>)
    Listener(Callable callable) {
        if constexpr (std::is_pointer_v<Callable>) {
            Store(callable);
            _call = [](const Listener& self, Args... args) { self.Stored<Callable>()(std::forward<Args>(args)...); };
        } else {
            _closure = std::make_shared<Callable>(std::move(callable));
            _target = _closure.get();
            _call = [](const Listener& self, Args... args) {
                (*static_cast<Callable*>(self._target))(std::forward<Args>(args)...);
            };
        }
    }

    explicit operator bool() const { return _call && (!_alive || *_alive); }

    /// Does nothing when empty. The caller keeps the listener alive until the call returns.
    void operator()(Args... args) const {
        if (*this) _call(*this, std::forward<Args>(args)...);
    }

    bool operator==(const Listener& other) const {
        return _target == other._target && _code == other._code && _alive == other._alive;
    }

private:
    template <class Code>
    void Store(Code code) {
        static_assert(sizeof(Code) <= sizeof(_code));
        std::memcpy(_code.data(), &code, sizeof(Code));
    }

    template <class Code>
    Code Stored() const {
        Code code;
        std::memcpy(&code, _code.data(), sizeof(Code));
        return code;
    }

    void (*_call)(const Listener&, Args...) = nullptr;
    void* _target = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> _code{};
    std::shared_ptr<void> _closure;
    std::shared_ptr<const bool> _alive;
};

}  // namespace Engine
