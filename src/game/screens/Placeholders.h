/// What the layouts of the list screens put into their lists only to show how a filled list looks while it is
/// edited: the screens clear it before they fill the lists themselves.
#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/Code.h"

namespace Code {

/// Destroys every child of `parent` at once, so that the list is empty before the first fill lays it out.
inline void ClearPlaceholders(const SceneObject& parent) {
    std::vector<SceneObject*> children;
    for (const auto& child : parent.Children()) children.push_back(child.get());
    for (SceneObject* child : children) child->DestroyNow();
}

}  // namespace Code
