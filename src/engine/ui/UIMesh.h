/// The triangles that a UI graphic is made of, in its rectangle's local space, before the canvas places them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

namespace Engine {

struct UIVertex {
    /// Canvas units, relative to the rectangle's pivot.
    Vec2 Position;
    /// Texture coordinates, 0 to 1 across the texture, v up.
    Vec2 Uv;
    /// Straight colour; the canvas multiplies in the graphic's colour, its tint and the group alpha.
    Color Tint;
};

class UIMesh {
public:
    void Clear() {
        _vertices.clear();
        _indices.clear();
    }

    /// Returns the new vertex's index.
    std::uint32_t AddVertex(const UIVertex& vertex) {
        _vertices.push_back(vertex);
        return static_cast<std::uint32_t>(_vertices.size() - 1);
    }

    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { _indices.insert(_indices.end(), {a, b, c}); }

    /// The corners in order round the quad: bottom-left, bottom-right, top-right, top-left.
    void AddQuad(const UIVertex& v0, const UIVertex& v1, const UIVertex& v2, const UIVertex& v3) {
        const std::uint32_t first = AddVertex(v0);
        AddVertex(v1);
        AddVertex(v2);
        AddVertex(v3);
        AddTriangle(first, first + 1, first + 2);
        AddTriangle(first, first + 2, first + 3);
    }

    /// An upright quad covering `area`, with the texture's `uv` rectangle stretched over it.
    void AddRect(const Rect& area, const Rect& uv, Color tint = Color::White()) {
        AddQuad({area.Min(), uv.Min(), tint}, {{area.x + area.width, area.y}, {uv.x + uv.width, uv.y}, tint},
                {area.Max(), uv.Max(), tint}, {{area.x, area.y + area.height}, {uv.x, uv.y + uv.height}, tint});
    }

    const std::vector<UIVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    bool IsEmpty() const { return _indices.empty(); }

private:
    std::vector<UIVertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

}  // namespace Engine
