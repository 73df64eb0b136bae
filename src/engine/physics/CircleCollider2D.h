/// A round collider. Under an uneven scale it stays round, with its radius times the larger of the x and y scales.
#pragma once

#include "engine/physics/Collider2D.h"

namespace Engine {

class CircleCollider2D final : public Collider2D {
public:
    static void Reflect(TypeBuilder<CircleCollider2D>& type);

    /// In the object's own units.
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

    Shape2D WorldShape() const override;

private:
    float _radius = 0.5f;
};

}  // namespace Engine
