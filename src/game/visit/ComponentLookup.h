/// Finds the first component of a type on an object or beneath it, hidden objects included, and keeps what it found:
/// a type is looked for again only while nothing living has been found for it.
#pragma once

#include <typeindex>
#include <unordered_map>

#include "engine/scene/SceneObject.h"
#include "game/Code.h"

namespace Code {

class ComponentLookup {
public:
    /// Empty when the tree holds no `T`; the next call then searches again.
    template <std::derived_from<Component> T>
    Ref<T> Find(const SceneObject& root) {
        Ref<Component>& known = _found[std::type_index(typeid(T))];
        if (known) return known.As<T>();
        Ref<T> found = root.GetComponentInChildren<T>(Search::IncludeInactive);
        known = found;
        return found;
    }

private:
    std::unordered_map<std::type_index, Ref<Component>> _found;
};

}  // namespace Code
