#include "core/ClassId.h"

#include <unordered_map>

#include "engine/base/Error.h"

namespace Core {

namespace {

std::unordered_map<std::type_index, int>& Numbers() {
    // Classes do not change between launches, so the numbers belong to the process, as the type registry does.
    static std::unordered_map<std::type_index, int> numbers;
    return numbers;
}

}  // namespace

ClassId::ClassId(std::type_index type) {
    auto& numbers = Numbers();
    const auto found = numbers.find(type);
    if (found != numbers.end()) {
        _value = found->second;
    } else {
        // Far above the small numbers that callers pick by hand for events and states, so the two never meet.
        _value = FirstClass + static_cast<int>(numbers.size());
        numbers.emplace(type, _value);
    }
}

ClassId::ClassId(const Engine::TypeInfo& type) {
    if (!type.Id) throw Engine::Error("the type entry \"{}\" names no class", type.Name);
    *this = ClassId(*type.Id);
}

}  // namespace Core
