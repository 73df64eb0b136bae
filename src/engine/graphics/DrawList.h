/// The triangles of one view, gathered from every renderer, then sorted and merged into as few draws as the
/// materials and textures allow. Renderers append to it in `Renderer::Submit`; the renderer owns and reuses it, so a
/// warm frame allocates nothing.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace Engine {

class Material;
class Texture;

/// A vertex as the shaders get it.
struct Vertex {
    Vec3 Position{0};
    /// Texture coordinates.
    Vec2 Uv{0};
    /// Premultiplied by its alpha: see `Premultiply`.
    Color32 Color;
    /// From (0, 0) to (1, 1) across the shape that it belongs to, for shaders that need to know where they are in a
    /// sprite whatever part of its texture it shows.
    Vec2 Local{0};
};

constexpr Color32 Premultiply(Color color) {
    return Color32::From({color.r * color.a, color.g * color.a, color.b * color.a, color.a});
}

/// Where a piece of drawing comes in its view: by sorting layer, then order in the layer, then farther first. Pieces
/// with equal keys keep the order in which they were added.
struct SortKey {
    /// The sorting layer's place in the list of layers (`Graphics::SortingLayerValue`).
    int Layer = 0;
    int Order = 0;
    /// Distance in front of the eye.
    float Depth = 0;
};

class DrawList {
public:
    /// Room for a piece of drawing, to be filled before the next call. Indices count from the piece's first vertex;
    /// every three make a triangle.
    struct Mesh {
        std::span<Vertex> Vertices;
        std::span<std::uint32_t> Indices;
    };

    /// A run of triangles that share their state, ready to draw.
    struct Batch {
        const Material* Material;
        const Texture* Texture;
        /// Index into `Scissors`, or -1.
        int Scissor;
        std::uint32_t FirstIndex;
        std::uint32_t IndexCount;
    };

    /// A null material draws with the default sprite material, a null texture with plain white. Both must outlive
    /// the frame's drawing.
    Mesh Add(const Material* material, const Texture* texture, SortKey key, std::size_t vertexCount,
             std::size_t indexCount);
    /// A quad from its corners in the order bottom-left, bottom-right, top-right, top-left, showing the part `uv` of
    /// the texture; `color` is premultiplied.
    void AddQuad(const Material* material, const Texture* texture, SortKey key, const std::array<Vec3, 4>& corners,
                 Rect uv, Color32 color);

    /// Clips what is added from now on to a rectangle of the target's pixels; none stops clipping.
    void SetScissor(std::optional<Rect> pixels);

    /// Forgets the content but keeps the memory.
    void Clear();
    bool IsEmpty() const { return _items.empty(); }
    std::size_t VertexCount() const { return _vertices.size(); }
    std::size_t ItemCount() const { return _items.size(); }

    /// Sorts the pieces and merges neighbours that share material, texture and clipping into batches.
    void Build();

    /// After `Build`.
    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _sortedIndices; }
    std::span<const Batch> Batches() const { return _batches; }
    std::span<const Rect> Scissors() const { return _scissors; }

private:
    struct Item {
        const Material* Material;
        const Texture* Texture;
        SortKey Key;
        std::uint32_t Sequence;
        int Scissor;
        std::uint32_t FirstVertex;
        std::uint32_t FirstIndex;
        std::uint32_t IndexCount;
    };

    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Item> _items;
    std::vector<std::uint32_t> _order;
    std::vector<std::uint32_t> _sortedIndices;
    std::vector<Batch> _batches;
    std::vector<Rect> _scissors;
    int _scissor = -1;
};

}  // namespace Engine
