/// Clips the graphics below it to its rectangle, for drawing and for pointer events alike: the viewport of a scroll
/// view. Nested masks clip to the common part. The clip is the upright screen rectangle around the mask.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Reflect.h"
#include "engine/scene/Component.h"

namespace Engine {

class RectMask2D final : public Component {
public:
    static void Reflect(TypeBuilder<RectMask2D>& type);

    /// In screen pixels.
    Engine::Rect ClipRect() const;
};

}  // namespace Engine
