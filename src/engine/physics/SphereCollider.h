/// A ball. Under an uneven scale it stays round, with its radius times the largest scale.
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class SphereCollider final : public Collider {
public:
    static void Reflect(TypeBuilder<SphereCollider>& type);

    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

    Shape3D WorldShape() const override;

private:
    float _radius = 0.5f;
};

}  // namespace Engine
