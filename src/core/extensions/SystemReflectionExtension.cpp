/*
 * Gathers the attributes of registered types, fields and methods, tests their kind, and calls
 * registered instance methods by name. The header's HasAttribute and GetAttribute walk the lists
 * made by AttributesOf and stop at the first match, so the order here, own attributes first and
 * then base by base, decides which one is found. The lists hold plain pointers and own nothing.
 * Call climbs the same chain of bases, moving the object pointer along with the type.
 */
#include "core/extensions/SystemReflectionExtension.h"

#include <exception>

namespace Core::SystemReflectionExtension::Detail {

namespace {

void Append(std::vector<const Engine::Attribute*>& to, const Engine::MemberInfo& member) {
    for (const auto& attribute : member.Attributes) to.push_back(attribute.get());
}

/// The type that declares the member: the registry does not record it, so it is looked for.
template <class Info>
const Engine::TypeInfo* OwnerOf(const Info& member) {
    for (const Engine::TypeInfo* type : Engine::Types::All()) {
        // The lambda returns a reference on purpose: the search below compares addresses, and a
        // copied list would match nothing.
        const auto& members = [&]() -> const std::vector<Info>& {
            if constexpr (std::same_as<Info, Engine::FieldInfo>) {
                return type->Fields;
            } else {
                return type->Methods;
            }
        }();
        for (const Info& candidate : members) {
            // Identity, not name, decides, so the member must be the registry's own object. A copy
            // of one finds no owner and gets no inherited attributes.
            if (&candidate == &member) return type;
        }
    }
    return nullptr;
}

template <class Info>
std::vector<const Engine::Attribute*> MemberAttributes(const Info& member, bool inherit) {
    std::vector<const Engine::Attribute*> attributes;
    Append(attributes, member);
    if (!inherit) return attributes;
    const Engine::TypeInfo* owner = OwnerOf(member);
    for (const Engine::TypeInfo* type = owner ? owner->Base : nullptr; type; type = type->Base) {
        if constexpr (std::same_as<Info, Engine::FieldInfo>) {
            for (const auto& overridden : type->Fields) {
                if (overridden.Name == member.Name) Append(attributes, overridden);
            }
        } else {
            for (const auto& overridden : type->Methods) {
                // Parameters are not compared, so every base method of that name with the same
                // static flag contributes its attributes.
                if (overridden.Name == member.Name && overridden.IsStatic == member.IsStatic) {
                    Append(attributes, overridden);
                }
            }
        }
    }
    return attributes;
}

}  // namespace

std::vector<const Engine::Attribute*> AttributesOf(const Engine::TypeInfo& type, bool inherit) {
    std::vector<const Engine::Attribute*> attributes;
    // Without `inherit` the step yields null, and the loop ends after the type itself.
    for (const Engine::TypeInfo* level = &type; level; level = inherit ? level->Base : nullptr) {
        Append(attributes, *level);
    }
    return attributes;
}

std::vector<const Engine::Attribute*> AttributesOf(const Engine::FieldInfo& field, bool inherit) {
    return MemberAttributes(field, inherit);
}

std::vector<const Engine::Attribute*> AttributesOf(const Engine::MethodInfo& method, bool inherit) {
    return MemberAttributes(method, inherit);
}

bool IsKind(const Engine::Attribute& attribute, const std::type_info& kind) {
    // The exact comparison also serves attribute classes that are not registered; matching a
    // derived class needs both classes in the registry.
    if (typeid(attribute) == kind) return true;
    const Engine::TypeInfo* own = Engine::Types::Find(typeid(attribute));
    const Engine::TypeInfo* wanted = Engine::Types::Find(kind);
    return own && wanted && own->DerivesFrom(*wanted);
}

Engine::Json Call(const Engine::TypeInfo* declared, void* object, std::string_view methodName,
                  std::span<const Engine::Json> arguments) {
    for (const Engine::TypeInfo* type = declared; type; type = type->Base) {
        // The declared type's own private and protected methods, then those of its bases that it may call.
        const auto reachable = [&](const Engine::MethodInfo& method) {
            return type == declared ? method.Access != Engine::MemberAccess::Public
                                    : method.Access == Engine::MemberAccess::Protected;
        };
        const Engine::MethodInfo* found = nullptr;
        for (const Engine::MethodInfo& method : type->Methods) {
            if (method.IsStatic || method.Name != methodName || !reachable(method)) continue;
            // Only names within one type clash. The nearest type with a reachable method wins, and
            // its bases are not looked at, even when the argument count does not fit.
            if (found) throw Engine::Error("{} has more than one method \"{}\"", type->Name, methodName);
            found = &method;
        }
        if (found) {
            if (found->ParameterCount != arguments.size()) {
                throw Engine::Error("{}.{} takes {} arguments, not {}", type->Name, methodName, found->ParameterCount,
                                    arguments.size());
            }
            try {
                return found->Call(object, arguments);
            } catch (const std::exception& failure) {
                // Has to run inside the handler, where the exception in flight is the one that
                // gets nested.
                std::throw_with_nested(Engine::Error("{}.{} failed: {}", type->Name, methodName, failure.what()));
            } catch (...) {
                std::throw_with_nested(Engine::Error("{}.{} failed", type->Name, methodName));
            }
        }
        // A base part may sit at another address than the whole object, so the pointer is
        // converted before a method of the base receives it. Without a converter it stays as it
        // is.
        if (type->Base && type->ToBase) object = type->ToBase(object);
    }
    return nullptr;
}

}  // namespace Core::SystemReflectionExtension::Detail
