/// What the program knows of its own types at run time: how to make them, and their fields, methods and attributes.
/// A class describes itself through `TypeBuilder`.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/Object.h"

namespace Engine {

class Asset;

/// A record attached to a type, field or method where that is described.
struct Attribute {
    virtual ~Attribute() = default;
};

/// Resolves the references met while fields are read. The base refuses them all.
class ReadContext {
public:
    using Matcher = bool (*)(Object&);

    virtual ~ReadContext() = default;
    /// The scene object at `path`, or the first of its components, that `matches`. Throws when there is none.
    virtual Object* FindObject(const std::string& path, const std::type_info& type, Matcher matches);
    /// May return null to leave the field empty (the content check does); throws for a bad address.
    virtual std::shared_ptr<Asset> LoadAsset(const std::string& address, const std::type_info& type);
};

/// Gives the copy of an object that is part of what is being cloned, and any other object unchanged.
using CloneMap = std::function<Object*(Object*)>;

struct MemberInfo {
    std::string Name;
    std::vector<std::shared_ptr<const Attribute>> Attributes;
};

/// The `void*` parameters point at an object of the type that declares the member.
struct FieldInfo : MemberInfo {
    std::function<void(void* object, const Json& value, ReadContext&)> Read;
    std::function<void(const void* from, void* to, const CloneMap&)> Copy;
    /// The value as `Read` takes it. Empty for a kind that cannot be written (a reference).
    std::function<Json(const void* object)> Write;
};

/// Who may call a method in the source: what calls by name through the registry may reach depends on it.
enum class MemberAccess { Public, Protected, Private };

struct MethodInfo : MemberInfo {
    bool IsStatic = false;
    MemberAccess Access = MemberAccess::Public;
    std::size_t ParameterCount = 0;
    /// Arguments are read as fields are. The result is null unless it is a number, flag or text.
    std::function<Json(void* object, std::span<const Json> arguments)> Call;
};

/// `Name` is the full name, with dots between its parts: "Code.Fsm_Hair".
struct TypeInfo : MemberInfo {
    const std::type_info* Id = nullptr;
    const TypeInfo* Base = nullptr;
    /// Those declared by this type itself.
    std::vector<FieldInfo> Fields;
    std::vector<MethodInfo> Methods;
    /// Null for a type that is abstract, needs arguments or is not an `Object`.
    std::unique_ptr<Object> (*Factory)() = nullptr;
    void* (*ToBase)(void*) = nullptr;

    std::string_view ShortName() const;
    /// True for the type itself too.
    bool DerivesFrom(const TypeInfo& other) const;
    /// These two search the base types as well, and return null for an unknown name.
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;

    /// The first attribute of this type, or else of a base type, that is an `A`.
    template <std::derived_from<Attribute> A>
    const A* FindAttribute() const {
        for (const auto& attribute : Attributes) {
            if (const auto* match = dynamic_cast<const A*>(attribute.get())) return match;
        }
        return Base ? Base->FindAttribute<A>() : nullptr;
    }

    /// A new object of this type. Throws when it cannot be made or is not a `T`.
    template <class T>
    std::unique_ptr<T> Create() const {
        std::unique_ptr<Object> object = Factory ? Factory() : nullptr;
        if (!dynamic_cast<T*>(object.get())) ThrowCannotCreate(typeid(T));
        return std::unique_ptr<T>(dynamic_cast<T*>(object.release()));
    }

    // Below, `object`, `from` and `to` point at objects of exactly this type: see `WholeObject`.

    /// Sets the fields named by the keys of `fields`. Throws for an unknown name or an unfit value.
    void ReadFields(void* object, const Json& fields, ReadContext& context) const;
    void CopyFields(const void* from, void* to, const CloneMap& map) const;
    /// Every field, those of the base types first, as an object that `ReadFields` reads back. Throws for a field
    /// that cannot be written.
    Json WriteFields(const void* object) const;
    /// Throws for an unknown name or unfit arguments. `object` is null for a static method.
    Json Invoke(void* object, std::string_view method, std::span<const Json> arguments = {}) const;

private:
    [[noreturn]] void ThrowCannotCreate(const std::type_info& wanted) const;
};

inline void* WholeObject(Object& object) {
    return dynamic_cast<void*>(&object);
}

/// "Code.Fsm_Hair" for Code::Fsm_Hair, whether or not it is registered.
std::string FullTypeName(const std::type_info& type);
/// "Fsm_Hair" for Code::Fsm_Hair.
std::string ShortTypeName(const std::type_info& type);

/// The registry. Types do not change between launches, so it belongs to the process. Each layer fills it in one
/// explicit function that calls `Types::Add` (TypeBuilder.h).
namespace Types {

/// By full name, or by short name where only one type has it. Null when unknown.
const TypeInfo* Find(std::string_view name);
const TypeInfo* Find(const std::type_info& id);
/// The run-time type of an object. Throws when it is not registered.
const TypeInfo& Of(const Object& object);
/// In order of their names.
std::vector<const TypeInfo*> All();

/// For `Add`: a new, empty entry.
TypeInfo& Declare(const std::type_info& id);

}  // namespace Types

namespace Detail {
void ReadConfig(const std::string& name, const TypeInfo& type, void* config, bool isOptional = false);
}

}  // namespace Engine
