/*
 * Gathers pieces of drawing into shared vertex and index arrays, with one item per piece that
 * records where its data starts and which state it needs. Build sorts item numbers rather than
 * vertices, then copies the indices in that order into a second array, joining neighbours into
 * batches. It reads the indices that callers wrote through the spans from Add, so each mesh must
 * be filled before Build runs.
 */
#include "engine/graphics/DrawList.h"

#include <algorithm>

namespace Engine {

DrawList::Mesh DrawList::Add(const Material* material, const Texture* texture, SortKey key, std::size_t vertexCount,
                             std::size_t indexCount) {
    // Taken before the arrays grow, so the old sizes are the new piece's start: after a single
    // quad the next piece begins at vertex 4 and index 6.
    const auto firstVertex = static_cast<std::uint32_t>(_vertices.size());
    const auto firstIndex = static_cast<std::uint32_t>(_indices.size());
    _items.push_back({material, texture, key, static_cast<std::uint32_t>(_items.size()), _scissor, firstVertex,
                      firstIndex, static_cast<std::uint32_t>(indexCount)});
    // Growing may move the storage, which leaves spans from earlier calls dangling.
    _vertices.resize(_vertices.size() + vertexCount);
    _indices.resize(_indices.size() + indexCount);
    return {std::span(_vertices).subspan(firstVertex), std::span(_indices).subspan(firstIndex)};
}

void DrawList::AddQuad(const Material* material, const Texture* texture, SortKey key,
                       const std::array<Vec3, 4>& corners, Rect uv, Color32 color) {
    const Mesh mesh = Add(material, texture, key, 4, 6);
    const Vec2 min = uv.Min(), max = uv.Max();
    mesh.Vertices[0] = {corners[0], min, color, {0, 0}};
    mesh.Vertices[1] = {corners[1], {max.x, min.y}, color, {1, 0}};
    mesh.Vertices[2] = {corners[2], max, color, {1, 1}};
    mesh.Vertices[3] = {corners[3], {min.x, max.y}, color, {0, 1}};
    constexpr std::array<std::uint32_t, 6> quad{0, 1, 2, 0, 2, 3};
    std::ranges::copy(quad, mesh.Indices.begin());
}

void DrawList::SetScissor(std::optional<Rect> pixels) {
    if (!pixels) {
        _scissor = -1;
        return;
    }
    // Repeating the current rectangle keeps its index, so the pieces can still share a batch. Only
    // the current one is compared: setting A, B, A stores three entries.
    if (_scissor >= 0 && _scissors[static_cast<std::size_t>(_scissor)] == *pixels) return;
    _scissor = static_cast<int>(_scissors.size());
    _scissors.push_back(*pixels);
}

void DrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _items.clear();
    _order.clear();
    _sortedIndices.clear();
    _batches.clear();
    _scissors.clear();
    // The index must go together with the list it points into, or the next SetScissor would read
    // past the end.
    _scissor = -1;
}

void DrawList::Build() {
    _order.resize(_items.size());
    for (std::uint32_t i = 0; i < _order.size(); ++i) _order[i] = i;
    // The sequence breaks every tie, so an unstable sort, which needs no buffer, gives a stable order.
    std::ranges::sort(_order, [this](std::uint32_t a, std::uint32_t b) {
        const Item& x = _items[a];
        const Item& y = _items[b];
        if (x.Key.Layer != y.Key.Layer) return x.Key.Layer < y.Key.Layer;
        if (x.Key.Order != y.Key.Order) return x.Key.Order < y.Key.Order;
        if (x.Key.Depth != y.Key.Depth) return x.Key.Depth > y.Key.Depth;
        return x.Sequence < y.Sequence;
    });

    _sortedIndices.resize(_indices.size());
    _batches.clear();
    std::uint32_t written = 0;
    for (const std::uint32_t index : _order) {
        const Item& item = _items[index];
        // An empty piece neither opens a batch nor splits its neighbours.
        if (item.IndexCount == 0) continue;
        // Only the last batch may grow, since joining an earlier one would break the sorted order:
        // materials A, B, A make three batches.
        const bool joins = !_batches.empty() && _batches.back().Material == item.Material &&
                           _batches.back().Texture == item.Texture && _batches.back().Scissor == item.Scissor;
        if (!joins) _batches.push_back({item.Material, item.Texture, item.Scissor, written, 0});
        const std::uint32_t* from = _indices.data() + item.FirstIndex;
        std::uint32_t* to = _sortedIndices.data() + written;
        // Indices change from counting within the piece to counting within the whole array: a quad
        // starting at vertex 4 turns 0, 1, 2, 0, 2, 3 into 4, 5, 6, 4, 6, 7.
        for (std::uint32_t i = 0; i < item.IndexCount; ++i) to[i] = from[i] + item.FirstVertex;
        written += item.IndexCount;
        _batches.back().IndexCount += item.IndexCount;
    }
    _sortedIndices.resize(written);
}

}  // namespace Engine
