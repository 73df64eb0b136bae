/// How each kind of field is read from content, copied into a clone and written back as JSON (saves do that).
/// Specialise `FieldCodec` to add a kind; one without `Write` cannot be saved.
///
///   flag, number, text, Json     as they stand
///   enumeration                  its name or its number
///   Vec2, Vec3, Vec4, Vec2i      [x, y, ...], or one number for all axes; a Vec3 may leave out z, which is then kept
///   Quat                         degrees about z, or [x, y, z]
///   Color, Rect                  "#rrggbb[aa]" or [r, g, b, a]; [x, y, width, height]
///   Ref<T>                       a path from the component's object ("." itself, "..", "Child/Leaf", "/From/Root")
///   shared_ptr<an Asset>         its address
///   vector, array, map, optional of any of these; a struct with `Reflect`, as an object of its fields
///   map with whole-number keys   an object whose keys are the numbers in decimal
///
/// Written values read back to the same value: enumerations by name where they have one, colours and numbers as
/// numbers. A reference cannot be written.
#pragma once

#include <array>
#include <charconv>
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

Json WriteValue(bool value);
Json WriteValue(int value);
Json WriteValue(unsigned value);
Json WriteValue(std::int64_t value);
/// The shortest decimal that reads back to the same float.
Json WriteValue(float value);
Json WriteValue(double value);
Json WriteValue(const std::string& value);
Json WriteValue(const Json& value);
Json WriteValue(Vec2 value);
Json WriteValue(Vec2i value);
Json WriteValue(Vec3 value);
Json WriteValue(Vec4 value);
/// [x, y, z] in degrees.
Json WriteValue(const Quat& value);
/// [r, g, b, a].
Json WriteValue(const Color& value);
Json WriteValue(const Rect& value);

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
    static Json Write(const V& value) { return Types::Add<V>().WriteFields(&value); }
};

/// A kind whose codec can write it.
template <class V>
concept WritableField = requires(const V& value) {
    { FieldCodec<V>::Write(value) } -> std::same_as<Json>;
};

template <class V>
    requires requires(const Json& json, V& value) { ReadValue(json, value); }
struct FieldCodec<V> : CopiedByValue<V> {
    static void Read(const Json& json, V& value, ReadContext&) { ReadValue(json, value); }
    static Json Write(const V& value) { return WriteValue(value); }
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
    static Json Write(V value) {
        const std::string_view name = EnumName(value);
        if (name.empty()) return static_cast<std::int64_t>(value);
        return std::string(name);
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
    static Json Write(const std::shared_ptr<A>& value) {
        if (!value) return nullptr;
        return value->Name();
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
    static Json Write(const std::optional<V>& value)
        requires WritableField<V>
    {
        return value ? FieldCodec<V>::Write(*value) : Json(nullptr);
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
    static Json Write(const std::vector<V>& values)
        requires WritableField<V>
    {
        Json json = Json::array();
        for (const V& item : values) json.push_back(FieldCodec<V>::Write(item));
        return json;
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
    static Json Write(const std::array<V, N>& values)
        requires WritableField<V>
    {
        Json json = Json::array();
        for (const V& item : values) json.push_back(FieldCodec<V>::Write(item));
        return json;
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
    static Json Write(const Map& values)
        requires WritableField<V>
    {
        Json json = Json::object();
        for (const auto& [key, item] : values) json[key] = FieldCodec<V>::Write(item);
        return json;
    }
};

template <std::integral K, class V>
    requires(!std::same_as<K, bool>)
struct FieldCodec<std::map<K, V>> {
    using Map = std::map<K, V>;

    static void Read(const Json& json, Map& values, ReadContext& context) {
        if (!json.is_object()) ThrowUnfitValue(json, "a map with whole-number keys");
        values.clear();
        for (auto it = json.begin(); it != json.end(); ++it) {
            const std::string& text = it.key();
            K key{};
            const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), key);
            if (failure != std::errc{} || end != text.data() + text.size() || text.empty()) {
                ThrowUnfitValue(Json(text), "a whole-number key");
            }
            FieldCodec<V>::Read(*it, values[key], context);
        }
    }
    static void Copy(const Map& from, Map& to, const CloneMap& map) {
        to.clear();
        for (const auto& [key, item] : from) FieldCodec<V>::Copy(item, to[key], map);
    }
    static Json Write(const Map& values)
        requires WritableField<V>
    {
        Json json = Json::object();
        for (const auto& [key, item] : values) json[std::to_string(key)] = FieldCodec<V>::Write(item);
        return json;
    }
};

}  // namespace Engine
