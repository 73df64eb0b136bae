/// How the screens bind the parts that their templates name by child path: a part that is missing is an error in
/// the template, told with the path and the type that was looked for.
#pragma once

#include <concepts>
#include <string_view>

#include "engine/base/Error.h"
#include "engine/base/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "game/Code.h"

namespace Code {

/// The object at `path` below `root`, or its component `T`. Throws when there is none.
template <class T>
Ref<T> ChildPart(const SceneObject& root, std::string_view path) {
    const Ref<SceneObject> object = root.Find(path);
    if (!object) throw Error("{} has no child {}", root.Name(), path);
    if constexpr (std::same_as<T, SceneObject>) {
        return object;
    } else {
        Ref<T> part = object->GetComponent<T>();
        if (!part) throw Error("{}'s child {} has no {}", root.Name(), path, ShortTypeName(typeid(T)));
        return part;
    }
}

}  // namespace Code
