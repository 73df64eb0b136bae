/// A 3D collider's volume in world units, and the tests between volumes. Volumes are closed: touching counts.
#pragma once

#include <array>

#include "engine/base/Math.h"

namespace Engine {

/// An upright box given by its corners.
struct Bounds3D {
    Vec3 Min{0};
    Vec3 Max{0};
};

struct Shape3D {
    enum class Kind { Sphere, Box };

    Kind Type = Kind::Sphere;
    Vec3 Center{0};
    /// A sphere's.
    float Radius = 0;
    /// A box's half edges: from its centre to the middle of three of its faces. The box's own rotation and scale
    /// turn them; they stay at right angles unless the box is skewed, which makes sphere tests approximate.
    std::array<Vec3, 3> HalfEdges{};

    static Shape3D Sphere(Vec3 center, float radius) {
        return {.Type = Kind::Sphere, .Center = center, .Radius = radius};
    }
    static Shape3D Box(Vec3 center, std::array<Vec3, 3> halfEdges) {
        return {.Type = Kind::Box, .Center = center, .HalfEdges = halfEdges};
    }

    Bounds3D Bounds() const;
    bool Contains(Vec3 point) const;
    bool Overlaps(const Shape3D& other) const;
};

}  // namespace Engine
