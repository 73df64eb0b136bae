/*
 * Holds the process-wide table of reflected types and does the work that goes through it: finding
 * a type by id or name, and reading, copying, writing or calling its members. Declare makes a
 * nearly empty entry that its caller then fills. Member walks follow Base from one entry to the
 * next and pass the object pointer through ToBase at each step, since a base may lie at another
 * address within the object. The mutex guards the lookup tables, not the contents of an entry.
 */
#include "engine/base/TypeInfo.h"

#include <map>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include <cxxabi.h>

#include "engine/base/Environment.h"
#include "engine/base/Error.h"
#include "engine/base/Service.h"

namespace Engine {

namespace {

std::string Demangled(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. On failure
    // the result is null and the raw name is used instead.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                      std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement is never itself replaced.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

/// Where the last part of a dotted name begins, ignoring dots inside template arguments.
std::size_t LastPartStart(std::string_view name) {
    // Scanning backwards, '>' opens a nesting level and '<' closes it. In "Engine.Ref<Game.Door>"
    // the dot after Game is at depth 1 and is skipped; the one after Engine gives 7, the start of
    // "Ref<Game.Door>".
    int depth = 0;
    for (std::size_t i = name.size(); i-- > 0;) {
        if (name[i] == '>') ++depth;
        if (name[i] == '<') --depth;
        if (name[i] == '.' && depth == 0) return i + 1;
    }
    return 0;
}

// The entries are held by pointer so that their addresses survive growth of the vector: the maps
// and the Base links of other entries point at them.
struct Registry {
    std::mutex mutex;
    std::vector<std::unique_ptr<TypeInfo>> types;
    std::unordered_map<std::type_index, TypeInfo*> byId;
    std::map<std::string, TypeInfo*, std::less<>> byName;
    /// Null where several types share the short name.
    std::map<std::string, TypeInfo*, std::less<>> byShortName;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

std::string Abridged(const Json& json) {
    std::string text = json.dump();
    constexpr std::size_t longest = 80;
    if (text.size() > longest) text = text.substr(0, longest) + "...";
    return text;
}

}  // namespace

std::string FullTypeName(const std::type_info& type) {
    std::string name = Demangled(type);
    // This must come before the dots go in, because the text to remove itself ends in "::".
    ReplaceAll(name, "(anonymous namespace)::", "");
    ReplaceAll(name, "::", ".");
    return name;
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string full = FullTypeName(type);
    return full.substr(LastPartStart(full));
}

// A plain ReadContext, such as ReadConfig uses, has no objects to search, so a field that asks for
// one fails here.
Object* ReadContext::FindObject(const std::string& path, const std::type_info& type, Matcher) {
    throw Error("the reference \"{}\" to a {} cannot be followed here", path, ShortTypeName(type));
}

std::shared_ptr<Asset> ReadContext::LoadAsset(const std::string& address, const std::type_info& type) {
    throw Error("the {} \"{}\" cannot be loaded here", ShortTypeName(type), address);
}

std::string_view TypeInfo::ShortName() const {
    return std::string_view(Name).substr(LastPartStart(Name));
}

// Comparing addresses is enough because Declare keeps a single entry per type. A type counts as
// deriving from itself.
bool TypeInfo::DerivesFrom(const TypeInfo& other) const {
    for (const TypeInfo* type = this; type; type = type->Base) {
        if (type == &other) return true;
    }
    return false;
}

// The nearest class wins: a field declared again in a derived type hides the one in its base.
const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (const TypeInfo* type = this; type; type = type->Base) {
        for (const FieldInfo& field : type->Fields) {
            if (field.Name == name) return &field;
        }
    }
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    for (const TypeInfo* type = this; type; type = type->Base) {
        for (const MethodInfo& method : type->Methods) {
            if (method.Name == name) return &method;
        }
    }
    return nullptr;
}

// Fields absent from the map keep their values. If one fails, those read before it stay changed.
void TypeInfo::ReadFields(void* object, const Json& fields, ReadContext& context) const {
    if (!fields.is_object()) throw Error("the fields of a {} must be a map, not {}", Name, Abridged(fields));
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const std::string& name = it.key();
        const FieldInfo* found = nullptr;
        void* owner = object;
        for (const TypeInfo* type = this; type && !found; type = type->Base) {
            for (const FieldInfo& field : type->Fields) {
                if (field.Name == name) found = &field;
            }
            // The pointer moves up only while the field is still unfound, so it ends at the part
            // of the object whose class declares the field, which is what its Read expects.
            if (!found && type->Base && type->ToBase) owner = type->ToBase(owner);
        }
        if (!found) throw Error("{} has no field \"{}\"", Name, name);
        try {
            found->Read(owner, *it, context);
        } catch (const std::exception& failure) {
            throw Error("{}.{}: {}", ShortName(), name, failure.what());
        }
    }
}

void TypeInfo::CopyFields(const void* from, void* to, const CloneMap& map) const {
    // Base fields first, as construction would set them.
    if (Base) {
        // ToBase takes a mutable pointer but only adjusts the address; the source is not written
        // to.
        Base->CopyFields(ToBase ? ToBase(const_cast<void*>(from)) : from, ToBase ? ToBase(to) : to, map);
    }
    for (const FieldInfo& field : Fields) field.Copy(from, to, map);
}

Json TypeInfo::WriteFields(const void* object) const {
    // The root of the chain starts from an empty map, so a type without fields gives {} and not
    // null. Derived values are laid over base ones of the same name.
    Json fields = Base ? Base->WriteFields(ToBase ? ToBase(const_cast<void*>(object)) : object) : Json::object();
    for (const FieldInfo& field : Fields) {
        // Write is set only for value types that can be written, so a single field without it
        // fails the whole object.
        if (!field.Write) throw Error("{}.{} cannot be written", ShortName(), field.Name);
        try {
            fields[field.Name] = field.Write(object);
        } catch (const std::exception& failure) {
            throw Error("{}.{}: {}", ShortName(), field.Name, failure.what());
        }
    }
    return fields;
}

Json TypeInfo::Invoke(void* object, std::string_view method, std::span<const Json> arguments) const {
    void* owner = object;
    for (const TypeInfo* type = this; type; type = type->Base) {
        for (const MethodInfo& candidate : type->Methods) {
            if (candidate.Name != method) continue;
            // The first method with the name decides, nearest class first. There is no
            // overloading: a derived method taking 1 argument hides a base one taking 2, and a
            // call with 2 throws.
            if (candidate.ParameterCount != arguments.size()) {
                throw Error("{}.{} takes {} arguments, not {}", Name, method, candidate.ParameterCount,
                            arguments.size());
            }
            // A null object is accepted for static methods only, and it stays null through the
            // walk.
            if (!candidate.IsStatic && !owner) throw Error("{}.{} needs an object", Name, method);
            return candidate.Call(candidate.IsStatic ? nullptr : owner, arguments);
        }
        if (owner && type->Base && type->ToBase) owner = type->ToBase(owner);
    }
    throw Error("{} has no method \"{}\"", Name, method);
}

void TypeInfo::ThrowCannotCreate(const std::type_info& wanted) const {
    if (!Factory) throw Error("a {} cannot be made: it is abstract, needs arguments or is not an object", Name);
    throw Error("a {} is not a {}", Name, FullTypeName(wanted));
}

const TypeInfo* Types::Find(std::string_view name) {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    // A full name takes precedence over a short one. A short name that several types share yields
    // null, just as an unknown one does.
    if (const auto it = registry.byName.find(name); it != registry.byName.end()) return it->second;
    if (const auto it = registry.byShortName.find(name); it != registry.byShortName.end()) return it->second;
    return nullptr;
}

const TypeInfo* Types::Find(const std::type_info& id) {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    const auto it = registry.byId.find(id);
    return it == registry.byId.end() ? nullptr : it->second;
}

const TypeInfo& Types::Of(const Object& object) {
    // The lookup uses the object's dynamic type, so an unregistered subclass throws even when its
    // base is registered.
    if (const TypeInfo* type = Find(typeid(object))) return *type;
    throw Error("the type {} is not registered", FullTypeName(typeid(object)));
}

std::vector<const TypeInfo*> Types::All() {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    std::vector<const TypeInfo*> all;
    all.reserve(registry.byName.size());
    // The map makes this run in order of full name.
    for (const auto& [name, type] : registry.byName) all.push_back(type);
    return all;
}

TypeInfo& Types::Declare(const std::type_info& id) {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    if (const auto it = registry.byId.find(id); it != registry.byId.end()) return *it->second;
    auto& info = *registry.types.emplace_back(std::make_unique<TypeInfo>());
    info.Id = &id;
    info.Name = FullTypeName(id);
    registry.byId.emplace(id, &info);
    registry.byName.emplace(info.Name, &info);
    const auto [shortName, isNew] = registry.byShortName.emplace(std::string(info.ShortName()), &info);
    // The key stays with a null value rather than being erased. After Game.Door and Menu.Door, a
    // third Door finds the key taken and cannot claim the short name.
    if (!isNew) shortName->second = nullptr;
    return info;
}

void Detail::ReadConfig(const std::string& name, const TypeInfo& type, void* config, bool isOptional) {
    const Environment& environment = Service<Environment>();
    // Outside the try block, so a failure to obtain the asset passes through without the prefix
    // added below.
    const Json fields = isOptional ? environment.ReadOptionalConfig(name) : environment.ReadConfig(name);
    ReadContext context;
    try {
        type.ReadFields(config, fields, context);
    } catch (const std::exception& failure) {
        throw Error("the configuration {}: {}", name, failure.what());
    }
}

}  // namespace Engine
