/// A box whose edges run along its object's own axes, so that it turns with the object.
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider final : public Collider {
public:
    static void Reflect(TypeBuilder<BoxCollider>& type);

    /// Edge lengths in the object's own units.
    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size) { _size = size; }

    Shape3D WorldShape() const override;

private:
    Vec3 _size{1};
};

}  // namespace Engine
