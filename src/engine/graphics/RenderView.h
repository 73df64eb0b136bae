/// What a renderer is drawn for: one camera's view into its target, or the screen pass of overlays.
#pragma once

#include <array>

#include "engine/base/Math.h"
#include "engine/scene/Layer.h"

namespace Engine {

class Camera;

/// An upright box in world space.
struct Bounds {
    Vec3 Center{0};
    /// Half the size on each axis.
    Vec3 Extents{0};

    static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    Vec3 Min() const { return Center - Extents; }
    Vec3 Max() const { return Center + Extents; }
    /// Grows the box to hold the point.
    void Encapsulate(Vec3 point);
};

struct RenderView {
    /// Null in the screen pass.
    const Camera* Camera = nullptr;
    Mat4 View{1};
    Mat4 Projection{1};
    Mat4 ViewProjection{1};
    /// World position and viewing direction (unit length).
    Vec3 Eye{0};
    Vec3 Forward{0, 0, 1};
    bool IsPerspective = false;
    LayerMask Layers = AllLayers;
    /// The pixels drawn into, in the target.
    Rect PixelRect;
    /// Planes of the view volume as (normal, distance), normals pointing inwards.
    std::array<Vec4, 6> Planes{};

    /// Fills `ViewProjection` and `Planes` from the other fields.
    void Finish();
    /// False only when the box lies wholly outside the view volume.
    bool Sees(const Bounds& bounds) const;
    /// How far a point is in front of the eye, along `Forward`: the sort distance.
    float Depth(Vec3 world) const { return glm::dot(world - Eye, Forward); }
};

}  // namespace Engine
