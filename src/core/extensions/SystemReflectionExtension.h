/// Queries on the type registry: which attributes a type, field or method carries, and calls of registered
/// methods by name.
///
/// Fields registered through `TypeBuilder::Property` are the registry's properties: the field forms serve both.
/// With `inherit`, a type also counts the attributes of its base types, and a field or method those of the
/// declarations of the same name in its type's bases, which it overrides. Own attributes come first, in the order
/// in which they were attached. Main thread only.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/Error.h"
#include "engine/base/FieldCodec.h"
#include "engine/base/Json.h"
#include "engine/base/TypeInfo.h"

namespace Core::SystemReflectionExtension {

/// A type, a field (or property) or a method of the registry.
template <class M>
concept Member =
    std::same_as<M, Engine::TypeInfo> || std::same_as<M, Engine::FieldInfo> || std::same_as<M, Engine::MethodInfo>;

namespace Detail {

std::vector<const Engine::Attribute*> AttributesOf(const Engine::TypeInfo& type, bool inherit);
std::vector<const Engine::Attribute*> AttributesOf(const Engine::FieldInfo& field, bool inherit);
std::vector<const Engine::Attribute*> AttributesOf(const Engine::MethodInfo& method, bool inherit);
/// Whether the attribute is of that class, or of a registered class that derives from it.
bool IsKind(const Engine::Attribute& attribute, const std::type_info& kind);

/// Null when the type is not registered or has no such method; throws for several or unfit arguments.
Engine::Json Call(const Engine::TypeInfo* declared, void* object, std::string_view methodName,
                  std::span<const Engine::Json> arguments);

template <class V>
Engine::Json ToArgument(const V& value) {
    if constexpr (Engine::WritableField<V>) {
        return Engine::FieldCodec<V>::Write(value);
    } else {
        return Engine::Json(value);
    }
}

template <class R>
R FromResult(const Engine::Json& result, std::string_view methodName) {
    const auto unfit = [&]() -> Engine::Error {
        return Engine::Error("the result of {} is {}, not a {}", methodName, result.dump(),
                             Engine::ShortTypeName(typeid(R)));
    };
    if constexpr (std::same_as<R, Engine::Json>) {
        return result;
    } else if constexpr (requires {
                             typename R::value_type;
                             requires std::same_as<R, std::optional<typename R::value_type>>;
                         }) {
        if (result.is_null()) return std::nullopt;
        return FromResult<typename R::value_type>(result, methodName);
    } else if constexpr (std::is_pointer_v<R>) {
        if (!result.is_null()) throw unfit();
        return nullptr;
    } else if constexpr (std::same_as<R, bool>) {
        if (!result.is_boolean()) throw unfit();
        return result.get<bool>();
    } else if constexpr (std::integral<R>) {
        if (!result.is_number_integer()) throw unfit();
        return result.get<R>();
    } else if constexpr (std::floating_point<R>) {
        if (!result.is_number()) throw unfit();
        return result.get<R>();
    } else if constexpr (std::same_as<R, std::string>) {
        if (!result.is_string()) throw unfit();
        return result.get<std::string>();
    } else {
        static_assert(sizeof(R) == 0, "a registered method gives a number, flag or text, or nothing");
    }
}

}  // namespace Detail

template <Member M>
bool HasAttribute(const M& member, const std::type_info& attributeType, bool inherit = false) {
    for (const Engine::Attribute* attribute : Detail::AttributesOf(member, inherit)) {
        if (Detail::IsKind(*attribute, attributeType)) return true;
    }
    return false;
}

template <std::derived_from<Engine::Attribute> A, Member M>
bool HasAttribute(const M& member, bool inherit = false) {
    for (const Engine::Attribute* attribute : Detail::AttributesOf(member, inherit)) {
        if (dynamic_cast<const A*>(attribute)) return true;
    }
    return false;
}

/// The first attribute of that kind, or null.
template <Member M>
const Engine::Attribute* GetAttribute(const M& member, const std::type_info& attributeType, bool inherit = false) {
    for (const Engine::Attribute* attribute : Detail::AttributesOf(member, inherit)) {
        if (Detail::IsKind(*attribute, attributeType)) return attribute;
    }
    return nullptr;
}

template <std::derived_from<Engine::Attribute> A, Member M>
const A* GetAttribute(const M& member, bool inherit = false) {
    for (const Engine::Attribute* attribute : Detail::AttributesOf(member, inherit)) {
        if (const auto* match = dynamic_cast<const A*>(attribute)) return match;
    }
    return nullptr;
}

/// Calls the non-public instance method of that name that the declared type `T` (not the object's run-time type)
/// registered, or else a protected one of the nearest base that has one; public and static methods, and private
/// ones of a base, are not found. Null when there is no such method, and when the method gives nothing or something
/// other than a number, flag or text. Throws when a type registered several of that name or the arguments do not
/// fit their number, and wraps what the method throws in an Error that names it (the original is nested).
template <class T, class... Args>
    requires(!std::is_const_v<T>)
Engine::Json ReflectionCallPrivateMethod(T& self, std::string_view methodName, const Args&... args) {
    const std::array<Engine::Json, sizeof...(Args)> arguments{Detail::ToArgument(args)...};
    return Detail::Call(Engine::Types::Find(typeid(T)), static_cast<void*>(&self), methodName, arguments);
}

/// The same call, its result as a `TReturnType`: a result of another kind throws, and so does none unless the kind
/// can be absent (an optional or a pointer).
template <class TReturnType, class T, class... Args>
    requires(!std::is_const_v<T>)
TReturnType ReflectionCallPrivateMethod(T& self, std::string_view methodName, const Args&... args) {
    return Detail::FromResult<TReturnType>(ReflectionCallPrivateMethod(self, methodName, args...), methodName);
}

}  // namespace Core::SystemReflectionExtension
