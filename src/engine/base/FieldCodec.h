/// How each kind of field is read from content and copied into a clone. Specialise `FieldCodec` to add a kind.
///
///   flag, number, text, Json     as they stand
///   enumeration                  its name or its number
///   Vec2, Vec3, Vec4, Vec2i      [x, y, ...], or one number for all axes; a Vec3 may leave out z, which is then kept
///   Quat                         degrees about z, or [x, y, z]
///   Color, Rect                  "#rrggbb[aa]" or [r, g, b, a]; [x, y, width, height]
///   Ref<T>                       a path from the component's object ("." itself, "..", "Child/Leaf", "/From/Root")
///   shared_ptr<an Asset>         its address
///   vector, array, map, optional of any of these; a struct with `Reflect`, as an object of its fields
#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "engine/base/Asset.h"
#include "engine/base/Enum.h"
#include "engine/base/Error.h"
#include "engine/base/Math.h"
#include "engine/base/TypeInfo.h"

namespace Engine {

namespace Types {
template <class T>
const TypeInfo& Add();
}

void ReadValue(const Json& json, bool& value);
void ReadValue(const Json& json, int& value);
void ReadValue(const Json& json, unsigned& value);
void ReadValue(const Json& json, std::int64_t& value);
void ReadValue(const Json& json, float& value);
void ReadValue(const Json& json, double& value);
void ReadValue(const Json& json, std::string& value);
void ReadValue(const Json& json, Json& value);
void ReadValue(const Json& json, Vec2& value);
void ReadValue(const Json& json, Vec2i& value);
void ReadValue(const Json& json, Vec3& value);
void ReadValue(const Json& json, Vec4& value);
void ReadValue(const Json& json, Quat& value);
void ReadValue(const Json& json, Color& value);
void ReadValue(const Json& json, Rect& value);

[[noreturn]] void ThrowUnfitValue(const Json& json, std::string_view expected);

/// Base of the codecs whose values hold no reference to a scene object.
template <class V>
struct CopiedByValue {
    static void Copy(const V& from, V& to, const CloneMap&) { to = from; }
};

/// A struct that describes its own fields.
template <class V>
struct FieldCodec {
    static void Read(const Json& json, V& value, ReadContext& context) {
        Types::Add<V>().ReadFields(&value, json, context);
    }
    static void Copy(const V& from, V& to, const CloneMap& map) { Types::Add<V>().CopyFields(&from, &to, map); }
};

template <class V>
    requires requires(const Json& json, V& value) { ReadValue(json, value); }
struct FieldCodec<V> : CopiedByValue<V> {
    static void Read(const Json& json, V& value, ReadContext&) { ReadValue(json, value); }
};

template <class V>
    requires std::is_enum_v<V>
struct FieldCodec<V> : CopiedByValue<V> {
    static void Read(const Json& json, V& value, ReadContext&) {
        std::optional<V> found;
        if (json.is_number_integer()) found = static_cast<V>(json.get<int>());
        if (json.is_string()) found = EnumFromName<V>(json.get_ref<const std::string&>());
        if (!found) ThrowUnfitValue(json, "a value of " + ShortTypeName(typeid(V)));
        value = *found;
    }
};

template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(const Json& json, Ref<T>& value, ReadContext& context) {
        value = nullptr;
        if (json.is_null()) return;
        if (!json.is_string()) ThrowUnfitValue(json, "a path");
        const auto matches = [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; };
        value = dynamic_cast<T*>(context.FindObject(json.get_ref<const std::string&>(), typeid(T), matches));
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, const CloneMap& map) { to = static_cast<T*>(map(from.Get())); }
};

template <std::derived_from<Asset> A>
struct FieldCodec<std::shared_ptr<A>> : CopiedByValue<std::shared_ptr<A>> {
    static void Read(const Json& json, std::shared_ptr<A>& value, ReadContext& context) {
        value = nullptr;
        if (json.is_null()) return;
        if (!json.is_string()) ThrowUnfitValue(json, "an address");
        const auto asset = context.LoadAsset(json.get_ref<const std::string&>(), typeid(A));
        value = std::dynamic_pointer_cast<A>(asset);
        if (asset && !value) ThrowUnfitValue(json, "the address of a " + ShortTypeName(typeid(A)));
    }
};

template <class V>
struct FieldCodec<std::optional<V>> {
    static void Read(const Json& json, std::optional<V>& value, ReadContext& context) {
        value.reset();
        if (!json.is_null()) FieldCodec<V>::Read(json, value.emplace(), context);
    }
    static void Copy(const std::optional<V>& from, std::optional<V>& to, const CloneMap& map) {
        to.reset();
        if (from) FieldCodec<V>::Copy(*from, to.emplace(), map);
    }
};

template <class V>
struct FieldCodec<std::vector<V>> {
    static void Read(const Json& json, std::vector<V>& values, ReadContext& context) {
        if (!json.is_array()) ThrowUnfitValue(json, "a list");
        values.clear();
        for (const Json& item : json) FieldCodec<V>::Read(item, values.emplace_back(), context);
    }
    static void Copy(const std::vector<V>& from, std::vector<V>& to, const CloneMap& map) {
        to.clear();
        for (const V& item : from) FieldCodec<V>::Copy(item, to.emplace_back(), map);
    }
};

template <class V, std::size_t N>
struct FieldCodec<std::array<V, N>> {
    static void Read(const Json& json, std::array<V, N>& values, ReadContext& context) {
        if (!json.is_array() || json.size() != N) ThrowUnfitValue(json, "a list of " + std::to_string(N));
        for (std::size_t i = 0; i < N; ++i) FieldCodec<V>::Read(json[i], values[i], context);
    }
    static void Copy(const std::array<V, N>& from, std::array<V, N>& to, const CloneMap& map) {
        for (std::size_t i = 0; i < N; ++i) FieldCodec<V>::Copy(from[i], to[i], map);
    }
};

template <class V>
struct FieldCodec<std::map<std::string, V>> {
    using Map = std::map<std::string, V>;

    static void Read(const Json& json, Map& values, ReadContext& context) {
        if (!json.is_object()) ThrowUnfitValue(json, "a map");
        values.clear();
        for (auto it = json.begin(); it != json.end(); ++it) FieldCodec<V>::Read(*it, values[it.key()], context);
    }
    static void Copy(const Map& from, Map& to, const CloneMap& map) {
        to.clear();
        for (const auto& [key, item] : from) FieldCodec<V>::Copy(item, to[key], map);
    }
};

}  // namespace Engine
