/// Lets a class declare, once, what templates may set, clones copy and animation events call.
///
///     // Header: needs only engine/base/Reflect.h.
///     static void Reflect(TypeBuilder<Brush>& type);
///
///     // Source.
///     void Brush::Reflect(TypeBuilder<Brush>& type) {
///         type.Base<BaseBeautyProp>().Field("Holder", &Brush::Holder).Method("OnDip", &Brush::OnDip);
///     }
///
///     // The layer's list of types.
///     Types::Add<Brush>();
///
/// A class that adds nothing needs no `Reflect`: its base is then the class whose `Reflect` it inherits.
#pragma once

#include <tuple>
#include <utility>

#include "engine/base/FieldCodec.h"
#include "engine/base/Reflect.h"

namespace Engine {

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : _info(info), _last(&info) {}

    /// Names the nearest base class that has fields, methods or attributes, or that code asks `DerivesFrom` about.
    template <class B>
        requires std::derived_from<T, B>
    TypeBuilder& Base() {
        _info.Base = &Types::Add<B>();
        _info.ToBase = [](void* object) -> void* { return static_cast<B*>(static_cast<T*>(object)); };
        return *this;
    }

    template <class V, class Owner>
    TypeBuilder& Field(std::string name, V Owner::*member) {
        FieldInfo& field = Begin(_info.Fields, std::move(name));
        field.Read = [member](void* object, const Json& json, ReadContext& context) {
            FieldCodec<V>::Read(json, static_cast<T*>(object)->*member, context);
        };
        field.Copy = [member](const void* from, void* to, const CloneMap& map) {
            FieldCodec<V>::Copy(static_cast<const T*>(from)->*member, static_cast<T*>(to)->*member, map);
        };
        if constexpr (WritableField<V>) {
            field.Write = [member](const void* object) -> Json {
                return FieldCodec<V>::Write(static_cast<const T*>(object)->*member);
            };
        }
        return *this;
    }

    /// A field behind a getter and a setter, for values whose change has consequences.
    template <class Getter, class Setter>
    TypeBuilder& Property(std::string name, Getter get, Setter set) {
        using V = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
        FieldInfo& field = Begin(_info.Fields, std::move(name));
        field.Read = [get, set](void* object, const Json& json, ReadContext& context) {
            V value = std::invoke(get, *static_cast<const T*>(object));
            FieldCodec<V>::Read(json, value, context);
            std::invoke(set, *static_cast<T*>(object), std::move(value));
        };
        field.Copy = [get, set](const void* from, void* to, const CloneMap& map) {
            V value{};
            FieldCodec<V>::Copy(std::invoke(get, *static_cast<const T*>(from)), value, map);
            std::invoke(set, *static_cast<T*>(to), std::move(value));
        };
        if constexpr (WritableField<V>) {
            field.Write = [get](const void* object) -> Json {
                return FieldCodec<V>::Write(std::invoke(get, *static_cast<const T*>(object)));
            };
        }
        return *this;
    }

    /// `access` is the method's own, as declared in the class; it is public unless said.
    template <class R, class Owner, class... Args>
    TypeBuilder& Method(std::string name, R (Owner::*method)(Args...), MemberAccess access = MemberAccess::Public) {
        return AddMethod<R, Args...>(std::move(name), false, access, [method](void* object, auto&... args) -> R {
            return (static_cast<T*>(object)->*method)(args...);
        });
    }

    template <class R, class... Args>
    TypeBuilder& Method(std::string name, R (*function)(Args...), MemberAccess access = MemberAccess::Public) {
        return AddMethod<R, Args...>(std::move(name), true, access,
                                     [function](void*, auto&... args) -> R { return function(args...); });
    }

    /// Attaches an attribute to the field or method declared last, or to the type when there is none yet.
    template <std::derived_from<Attribute> A>
    TypeBuilder& With(A attribute) {
        _last->Attributes.push_back(std::make_shared<A>(std::move(attribute)));
        return *this;
    }

private:
    template <class Info>
    Info& Begin(std::vector<Info>& members, std::string name) {
        _last = &members.emplace_back();
        _last->Name = std::move(name);
        return members.back();
    }

    template <class R, class... Args, class Call>
    TypeBuilder& AddMethod(std::string name, bool isStatic, MemberAccess access, Call call) {
        MethodInfo& method = Begin(_info.Methods, std::move(name));
        method.IsStatic = isStatic;
        method.Access = access;
        method.ParameterCount = sizeof...(Args);
        method.Call = [call](void* object, std::span<const Json> arguments) {
            const auto readAndCall = [&]<class... V>(V... values) -> Json {
                [[maybe_unused]] ReadContext context;
                [[maybe_unused]] std::size_t index = 0;
                (FieldCodec<V>::Read(arguments[index++], values, context), ...);
                if constexpr (std::is_arithmetic_v<R> || std::same_as<R, std::string>) {
                    return call(object, values...);
                } else {
                    call(object, values...);
                    return nullptr;
                }
            };
            return readAndCall(std::remove_cvref_t<Args>{}...);
        };
        return *this;
    }

    TypeInfo& _info;
    MemberInfo* _last;
};

/// Registers `T` and its bases unless that has been done, and returns its entry.
template <class T>
const TypeInfo& Types::Add() {
    if (const TypeInfo* known = Find(typeid(T))) return *known;

    TypeInfo& info = Declare(typeid(T));
    if constexpr (std::derived_from<T, Object> && std::is_default_constructible_v<T>) {
        info.Factory = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
    }
    TypeBuilder<T> builder(info);
    if constexpr (requires { T::Reflect(builder); }) {
        T::Reflect(builder);
    } else if constexpr (requires { &T::Reflect; }) {
        [&]<class B>(void (*)(TypeBuilder<B>&)) { builder.template Base<B>(); }(&T::Reflect);
    }
    return info;
}

/// A configuration asset: a struct with `Reflect`, filled from `Environment::ReadConfig`.
template <class T>
T LoadConfig(const std::string& name) {
    T config;
    Detail::ReadConfig(name, Types::Add<T>(), &config);
    return config;
}

/// Lays the configuration asset, when there is one, and the settings over the fields of an object that exists
/// already (a component whose template gave its defaults, say).
template <class T>
void LoadOptionalConfigInto(const std::string& name, T& object) {
    Detail::ReadConfig(name, Types::Add<T>(), &object, true);
}

/// The same for a configuration whose defaults are those of a new `T`: without the asset, only the settings are
/// laid over them.
template <class T>
T LoadOptionalConfig(const std::string& name) {
    T config;
    LoadOptionalConfigInto(name, config);
    return config;
}

}  // namespace Engine
