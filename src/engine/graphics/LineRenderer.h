/// Draws a strip through a list of points: its width follows a ramp and its colour a gradient along its length,
/// with optional round caps and a closing segment. It lies on the x-y plane of its points, which suits drawn lines
/// and guide paths on the salon's sprites.
#pragma once

#include <vector>

#include "engine/graphics/Gradient.h"
#include "engine/graphics/Renderer.h"

namespace Engine {

/// How the texture lies along the line: stretched once over its length, or repeated once a world unit (scale it
/// with the material's "_MainTex" texture scale).
enum class LineTextureMode { Stretch, Tile };

class LineRenderer final : public Renderer {
public:
    static void Reflect(TypeBuilder<LineRenderer>& type);

    const std::vector<Vec3>& Points() const { return _points; }
    void SetPoints(std::vector<Vec3> points) { _points = std::move(points); }
    /// Points in world space, or in the object's.
    bool UseWorldSpace = true;
    /// Joins the last point to the first.
    bool Loop = false;
    /// World units, times `WidthCurve` along the line.
    float Width = 0.1f;
    Ramp WidthCurve;
    /// Along the line, times the vertex colours.
    Gradient ColorGradient;
    /// Segments of each round cap; 0 for square ends.
    int CapVertices = 0;
    LineTextureMode TextureMode = LineTextureMode::Stretch;

    /// The length in world units, the closing segment included.
    float Length() const;

    std::optional<Bounds> WorldBounds() const override;
    void Submit(DrawList& list, const RenderView& view) override;

private:
    Vec3 WorldPoint(std::size_t index) const;

    std::vector<Vec3> _points;
};

}  // namespace Engine
