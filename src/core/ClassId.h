/// The number that stands for a class for the whole run: the key of the event bus and of a state machine's nodes.
#pragma once

#include <typeindex>
#include <typeinfo>

#include "engine/base/TypeInfo.h"

namespace Core {

/// Distinct classes get distinct numbers, handed out from `FirstClass` up in the order in which the classes are
/// first asked about; a plain number is taken as it is, and one below `FirstClass` never stands for a class. Main
/// thread only.
class ClassId {
public:
    static constexpr int FirstClass = 1 << 24;

    constexpr ClassId(int value) : _value(value) {}
    ClassId(std::type_index type);
    ClassId(const std::type_info& type) : ClassId(std::type_index(type)) {}
    /// Throws for an entry that names no class.
    ClassId(const Engine::TypeInfo& type);

    template <class T>
    static ClassId Of() {
        static const ClassId id{typeid(T)};
        return id;
    }

    constexpr int Value() const { return _value; }
    constexpr bool operator==(const ClassId&) const = default;

private:
    int _value;
};

}  // namespace Core
