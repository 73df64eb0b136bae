/// A rectangular collider, centred on the offset. Rotated and scaled with its object, it may become any
/// parallelogram.
#pragma once

#include "engine/physics/Collider2D.h"

namespace Engine {

class BoxCollider2D final : public Collider2D {
public:
    static void Reflect(TypeBuilder<BoxCollider2D>& type);

    /// Width and height in the object's own units.
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }

    Shape2D WorldShape() const override;

private:
    Vec2 _size{1};
};

}  // namespace Engine
