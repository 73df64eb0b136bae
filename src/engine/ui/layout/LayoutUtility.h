/// The sizes that an object's layout elements report together: for each size, the element with the highest
/// priority that has an opinion wins, and among equals the largest. Without any opinion a size is 0.
#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine::LayoutUtility {

float GetMinSize(const RectTransform& rect, RectTransform::Axis axis);
/// Never below the minimum.
float GetPreferredSize(const RectTransform& rect, RectTransform::Axis axis);
float GetFlexibleSize(const RectTransform& rect, RectTransform::Axis axis);

/// Whether the object's ignorers leave it out of its parent's layout.
bool IsIgnoringLayout(const RectTransform& rect);

}  // namespace Engine::LayoutUtility
