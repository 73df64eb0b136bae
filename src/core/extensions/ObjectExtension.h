/// Fluent calls on any value, null tests and the cast that yields nothing for an object of another kind.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/base/Object.h"

namespace Core::ObjectExtension {

namespace Detail {

template <class T>
inline constexpr bool IsFunction = false;
template <class R, class... Args>
inline constexpr bool IsFunction<std::function<R(Args...)>> = true;

template <class T>
inline constexpr bool IsRef = false;
template <class T>
inline constexpr bool IsRef<Engine::Ref<T>> = true;

template <class T>
inline constexpr bool IsSharedPointer = false;
template <class T>
inline constexpr bool IsSharedPointer<std::shared_ptr<T>> = true;

template <class T>
inline constexpr bool IsUniquePointer = false;
template <class T, class D>
inline constexpr bool IsUniquePointer<std::unique_ptr<T, D>> = true;

/// A callback that may be absent: an empty std::function or a null function pointer.
template <class F>
bool IsAbsent(const F& callback) {
    using Bare = std::remove_cvref_t<F>;
    if constexpr (std::is_pointer_v<Bare> || std::is_member_pointer_v<Bare> || IsFunction<Bare>) {
        return !callback;
    } else {
        return false;
    }
}

}  // namespace Detail

/// Calls `onDo` with the receiver, unless the callback is absent, and hands the receiver on: an lvalue as the same
/// object, a temporary moved out.
template <class T, class Action>
    requires std::invocable<Action&, T&> && std::is_void_v<std::invoke_result_t<Action&, T&>>
T Self(T&& self, Action&& onDo) {
    if (!Detail::IsAbsent(onDo)) std::invoke(onDo, self);
    return std::forward<T>(self);
}

/// What `onDo` makes of the receiver. The function must be there: an empty std::function throws.
template <class T, class Function>
    requires std::invocable<Function&, T&&> && (!std::is_void_v<std::invoke_result_t<Function&, T &&>>)
std::invoke_result_t<Function&, T&&> Self(T&& self, Function&& onDo) {
    return std::invoke(onDo, std::forward<T>(self));
}

/// Whether the reference is absent: a plain test of the pointer, handle, optional or function. An object that the
/// engine has destroyed but that is still referenced is not null. A value that cannot be absent never is.
template <class T>
bool IsNull(const T& selfObj) {
    if constexpr (Detail::IsRef<T>) {
        return !selfObj.WasSet();
    } else if constexpr (std::is_pointer_v<T> || std::is_member_pointer_v<T> || std::same_as<T, std::nullptr_t> ||
                         Detail::IsSharedPointer<T> || Detail::IsUniquePointer<T> || Detail::IsFunction<T>) {
        return selfObj == nullptr;
    } else if constexpr (requires { selfObj.has_value(); }) {
        return !selfObj.has_value();
    } else {
        return false;
    }
}

template <class T>
bool IsNotNull(const T& selfObj) {
    return !IsNull(selfObj);
}

/// The object as a `T` when its run-time type is `T` or derives from it; nothing otherwise, and nothing for an
/// absent object. It takes and gives: a pointer or an object (a pointer back), a `Ref` (a `Ref`), a shared
/// pointer (a shared pointer that shares ownership), a unique pointer (a plain pointer; ownership stays).
template <class T, class P>
auto As(P&& selfObj) {
    using Bare = std::remove_cvref_t<P>;
    if constexpr (std::is_pointer_v<Bare>) {
        using Target = std::conditional_t<std::is_const_v<std::remove_pointer_t<Bare>>, const T, T>;
        return dynamic_cast<Target*>(selfObj);
    } else if constexpr (Detail::IsRef<Bare>) {
        return selfObj.template As<T>();
    } else if constexpr (Detail::IsSharedPointer<Bare>) {
        return std::dynamic_pointer_cast<T>(selfObj);
    } else if constexpr (Detail::IsUniquePointer<Bare>) {
        return As<T>(selfObj.get());
    } else {
        static_assert(std::is_class_v<Bare>, "As casts objects and the pointers and handles that lead to them");
        return As<T>(&selfObj);
    }
}

}  // namespace Core::ObjectExtension
