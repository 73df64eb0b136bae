/*
 * Turns a list of points into a ribbon of triangles that faces the view, written as one piece into
 * the room that the draw list hands out. Submit measures the line first, because width and colour
 * are looked up by the share of the length already covered. It then walks the points, writing two
 * vertices for each and a quad towards the next, and adds the caps last. A loop visits its first
 * point once more at the end.
 */
#include "engine/graphics/LineRenderer.h"

#include <numbers>

#include "engine/base/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace Engine {

void LineRenderer::Reflect(TypeBuilder<LineRenderer>& type) {
    type.Base<Renderer>()
        .Field("points", &LineRenderer::_points)
        .Field("useWorldSpace", &LineRenderer::UseWorldSpace)
        .Field("loop", &LineRenderer::Loop)
        .Field("width", &LineRenderer::Width)
        .Field("widthCurve", &LineRenderer::WidthCurve)
        .Field("colorGradient", &LineRenderer::ColorGradient)
        .Field("capVertices", &LineRenderer::CapVertices)
        .Field("textureMode", &LineRenderer::TextureMode);
}

Vec3 LineRenderer::WorldPoint(std::size_t index) const {
    // Wrapping lets a loop ask for the point after the last: with three points, index 3 is point 0
    // again. The list must not be empty; callers return early below two points.
    const Vec3& point = _points[index % _points.size()];
    return UseWorldSpace ? point : GetTransform().TransformPoint(point);
}

float LineRenderer::Length() const {
    if (_points.size() < 2) return 0;
    const std::size_t count = _points.size() + (Loop ? 1 : 0);
    float length = 0;
    for (std::size_t i = 1; i < count; ++i) length += glm::length(WorldPoint(i) - WorldPoint(i - 1));
    return length;
}

std::optional<Bounds> LineRenderer::WorldBounds() const {
    if (_points.size() < 2) return std::nullopt;
    Bounds bounds{WorldPoint(0), Vec3(0)};
    for (std::size_t i = 1; i < _points.size(); ++i) bounds.Encapsulate(WorldPoint(i));
    // The ramp is linear between keys, so its largest size lies at a key. A negative value spreads
    // as far as a positive one, and a ramp without keys evaluates to 1.
    float widest = 0;
    for (const Ramp::Key& key : WidthCurve.Keys) widest = std::max(widest, std::abs(key.Value));
    if (WidthCurve.Keys.empty()) widest = 1;
    bounds.Extents += Vec3(std::abs(Width) * widest / 2);
    return bounds;
}

void LineRenderer::Submit(DrawList& list, const RenderView& view) {
    if (_points.size() < 2) return;
    const std::size_t count = _points.size() + (Loop ? 1 : 0);
    const float length = Length();
    // Points that all coincide would make the division by length below 0 / 0.
    if (length <= 0) return;
    const int caps = Loop ? 0 : std::max(CapVertices, 0);
    // A cap of n segments needs its centre and n + 1 rim vertices, and n triangles: 4 segments
    // take 6 vertices and 12 indices. A loop has no ends to cap.
    const std::size_t capVertices = caps > 0 ? static_cast<std::size_t>(caps) + 2 : 0;
    const std::size_t capIndices = caps > 0 ? static_cast<std::size_t>(caps) * 3 : 0;
    const DrawList::Mesh mesh = list.Add(MaterialOr(nullptr), nullptr, KeyFor(view), count * 2 + capVertices * 2,
                                         (count - 1) * 6 + capIndices * 2);

    // The strip widens towards the viewer's side of each point: across the line, in the plane facing the view.
    const auto side = [&view](Vec3 direction) {
        const Vec3 across = glm::cross(view.Forward, direction);
        const float size = glm::length(across);
        // A line running straight along the view has no sideways direction, so a fixed one avoids
        // dividing by zero.
        return size > 1e-6f ? across / size : Vec3(0, 1, 0);
    };
    const auto direction = [this](std::size_t from, std::size_t to) {
        const Vec3 d = WorldPoint(to) - WorldPoint(from);
        const float size = glm::length(d);
        return size > 1e-6f ? d / size : Vec3(1, 0, 0);
    };

    float distance = 0;
    Vec3 firstSide(0), lastSide(0), lastDirection(0), firstDirection(0);
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) distance += glm::length(WorldPoint(i) - WorldPoint(i - 1));
        const float along = distance / length;
        Vec3 normal;
        if (i == 0 && !Loop) {
            normal = side(direction(0, 1));
        } else if (i == count - 1 && !Loop) {
            normal = side(direction(i - 1, i));
        } else {
            // A mitre: the mean of the two sides, lengthened so the edges stay parallel, but never past twice.
            const std::size_t previous = i == 0 ? _points.size() - 1 : i - 1;
            // At a loop's closing point the index i + 1 wraps round to point 1, so it gets the
            // same mitre as the first point and the seam closes.
            const Vec3 a = side(direction(previous, i)), b = side(direction(i, i + 1));
            const Vec3 mean = a + b;
            const float size = glm::length(mean);
            // Where the line doubles back the two sides cancel out and the mean has no direction,
            // so the incoming side is used.
            normal = size > 1e-6f ? mean / size : a;
            // The dot product is the cosine of half the turn: a right angle gives about 0.707 and
            // a length of 1.414, while sharper turns stop at the floor of 0.5.
            normal /= std::max(glm::dot(normal, a), 0.5f);
        }
        const float half = Width * WidthCurve.Evaluate(along) / 2;
        const Color32 color = Premultiply(ColorGradient.Evaluate(along));
        // Tiling uses the distance in world units, so the coordinate grows by 1 with each unit.
        const float u = TextureMode == LineTextureMode::Stretch ? along : distance;
        const Vec3 center = WorldPoint(i);
        mesh.Vertices[i * 2] = {center - normal * half, {u, 0}, color, {along, 0}};
        mesh.Vertices[i * 2 + 1] = {center + normal * half, {u, 1}, color, {along, 1}};
        if (i + 1 < count) {
            const auto first = static_cast<std::uint32_t>(i * 2);
            std::uint32_t* index = &mesh.Indices[i * 6];
            // Even vertices lie on one edge and odd ones on the other. Segment 1 starts at vertex
            // 2 and gives 2, 4, 5 and 2, 5, 3.
            for (const std::uint32_t corner : {0u, 2u, 3u, 0u, 3u, 1u}) *index++ = first + corner;
        }
        if (i == 0) {
            firstSide = normal;
            firstDirection = direction(0, 1);
        }
        if (i == count - 1) {
            lastSide = normal;
            lastDirection = direction(i - 1, i);
        }
    }
    if (caps == 0) return;

    // Each cap is a fan of half a circle, from one edge of the end round to the other.
    const auto cap = [&](std::size_t end, Vec3 normal, Vec3 outwards, std::size_t firstVertex, std::size_t firstIndex) {
        const float along = end == 0 ? 0.0f : 1.0f;
        const float half = Width * WidthCurve.Evaluate(along) / 2;
        const Color32 color = Premultiply(ColorGradient.Evaluate(along));
        const float u = TextureMode == LineTextureMode::Stretch ? along : (end == 0 ? 0 : length);
        const Vec3 center = WorldPoint(end);
        mesh.Vertices[firstVertex] = {center, {u, 0.5f}, color, {along, 0.5f}};
        for (int k = 0; k <= caps; ++k) {
            // The angle runs from 0 to pi, so the rim starts at the normal, passes through the
            // outward direction and ends at the opposite edge; 2 segments give 0, 90 and 180
            // degrees.
            const float angle = std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(caps);
            const Vec3 offset = (normal * std::cos(angle) + outwards * std::sin(angle)) * half;
            mesh.Vertices[firstVertex + 1 + static_cast<std::size_t>(k)] = {
                center + offset, {u, 0.5f}, color, {along, 0.5f}};
        }
        for (int k = 0; k < caps; ++k) {
            const auto center32 = static_cast<std::uint32_t>(firstVertex);
            std::uint32_t* index = &mesh.Indices[firstIndex + static_cast<std::size_t>(k) * 3];
            index[0] = center32;
            index[1] = center32 + 1 + static_cast<std::uint32_t>(k);
            index[2] = center32 + 2 + static_cast<std::uint32_t>(k);
        }
    };
    const std::size_t stripIndices = (count - 1) * 6;
    // The start bulges against the line's direction and the end along it. Three points with caps
    // of 4 segments put the fans at vertices 6 and 12 and at indices 12 and 24, filling exactly
    // what was reserved.
    cap(0, glm::normalize(firstSide), -firstDirection, count * 2, stripIndices);
    cap(count - 1, glm::normalize(lastSide), lastDirection, count * 2 + capVertices, stripIndices + capIndices);
}

}  // namespace Engine
