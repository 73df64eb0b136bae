/*
 * Turns a sprite, its tint, flips and draw mode into world-space geometry for a DrawList. Size
 * decides the drawn extent, LocalBounds places it about the pivot, and both WorldBounds and Submit
 * build on them, so culling bounds and picture agree. Submit emits one quad, or a 4×4 grid of
 * vertices when a border has to keep its size. Without a sprite there are no bounds and nothing is
 * drawn.
 */
#include "engine/graphics/SpriteRenderer.h"

#include "engine/base/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace Engine {

void SpriteRenderer::Reflect(TypeBuilder<SpriteRenderer>& type) {
    type.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::_sprite)
        .Field("color", &SpriteRenderer::_color)
        .Field("flipX", &SpriteRenderer::_flipX)
        .Field("flipY", &SpriteRenderer::_flipY)
        .Field("drawMode", &SpriteRenderer::_drawMode)
        .Field("size", &SpriteRenderer::_size);
}

// Simple mode ignores the stored size; sliced mode returns it even when there is no sprite.
Vec2 SpriteRenderer::Size() const {
    if (_drawMode == SpriteDrawMode::Simple) return _sprite ? _sprite->Size() : Vec2(0);
    return _size;
}

// Width and height stay positive when flipped; just the corner moves. With width 2 and pivot 0.25,
// x runs from -0.5 to 1.5, and flipped from -1.5 to 0.5.
Rect SpriteRenderer::LocalBounds() const {
    if (!_sprite) return {};
    const Vec2 size = Size();
    Rect bounds{-_sprite->Pivot().x * size.x, -_sprite->Pivot().y * size.y, size.x, size.y};
    // Flipping mirrors the picture about the pivot.
    if (_flipX) bounds.x = -bounds.x - bounds.width;
    if (_flipY) bounds.y = -bounds.y - bounds.height;
    return bounds;
}

std::optional<Bounds> SpriteRenderer::WorldBounds() const {
    if (!_sprite) return std::nullopt;
    const Rect local = LocalBounds();
    const Mat4& toWorld = GetTransform().LocalToWorld();
    const Vec3 center(toWorld * Vec4(local.Center(), 0, 1));
    // The box of a rotated rectangle: each axis of the matrix contributes its absolute reach.
    const Vec3 half = glm::abs(Vec3(toWorld[0])) * (local.width / 2) + glm::abs(Vec3(toWorld[1])) * (local.height / 2);
    return Bounds{center, half};
}

void SpriteRenderer::Submit(DrawList& list, const RenderView& view) {
    if (!_sprite || _color.a <= 0) return;
    const Mat4& toWorld = GetTransform().LocalToWorld();
    const Color32 color = Premultiply(_color);
    const SortKey key = KeyFor(view);
    // Where this yields null, Context::Draw puts the default material in its place.
    const Material* material = MaterialOr(nullptr);
    const Texture* texture = _sprite->GetTexture().get();
    const Rect local = LocalBounds();
    Rect uv = _sprite->UvRect();
    // Flipped, the texture runs the other way across the mirrored rectangle.
    if (_flipX) uv = {uv.x + uv.width, uv.y, -uv.width, uv.height};
    if (_flipY) uv = {uv.x, uv.y + uv.height, uv.width, -uv.height};
    const float xSign = _flipX ? -1.0f : 1.0f;
    const float ySign = _flipY ? -1.0f : 1.0f;
    const auto world = [&toWorld](float x, float y) { return Vec3(toWorld * Vec4(x, y, 0, 1)); };

    const Vec4 border = _sprite->Border();
    // Sliced mode with no border still fills the set size, as a single stretched quad, because
    // LocalBounds already uses that size.
    const bool sliced = _drawMode == SpriteDrawMode::Sliced && border != Vec4(0);
    if (!sliced) {
        const Vec2 min = local.Min(), max = local.Max();
        list.AddQuad(material, texture, key,
                     {world(min.x, min.y), world(max.x, min.y), world(max.x, max.y), world(min.x, max.y)}, uv, color);
        return;
    }

    // Nine pieces: the border keeps its world size, shrunk evenly where the drawn size is too small for it.
    const float ppu = _sprite->PixelsPerUnit();
    const Vec2 size = Size();
    const Vec2 texture2(_sprite->GetTexture()->Size());
    float leftW = border.x / ppu, bottomH = border.y / ppu, rightW = border.z / ppu, topH = border.w / ppu;
    // With borders of 0.08 on both sides and a width of 0.08, k is 0.5: each side becomes 0.04 and
    // the middle column has no width. The second test keeps a zero sum out of the division.
    if (leftW + rightW > size.x && leftW + rightW > 0) {
        const float k = size.x / (leftW + rightW);
        leftW *= k;
        rightW *= k;
    }
    if (bottomH + topH > size.y && bottomH + topH > 0) {
        const float k = size.y / (bottomH + topH);
        bottomH *= k;
        topH *= k;
    }
    const Rect rect = _sprite->TextureRect();
    const Vec2 origin(-_sprite->Pivot().x * size.x, -_sprite->Pivot().y * size.y);
    const std::array<float, 4> xs{0, leftW, size.x - rightW, size.x};
    const std::array<float, 4> ys{0, bottomH, size.y - topH, size.y};
    // The grid lines of the picture in texels, matching xs one for one; they are divided by the
    // whole texture's size below.
    const std::array<float, 4> us{rect.x, rect.x + border.x, rect.x + rect.width - border.z, rect.x + rect.width};
    const std::array<float, 4> vs{rect.y, rect.y + border.y, rect.y + rect.height - border.w, rect.y + rect.height};

    // Nine pieces of two triangles take 9 × 6 = 54 indices over the 16 shared vertices.
    const DrawList::Mesh mesh = list.Add(material, texture, key, 16, 54);
    for (std::size_t j = 0; j < 4; ++j) {
        for (std::size_t i = 0; i < 4; ++i) {
            // Flipping mirrors the positions about the pivot while the texture coordinates stay
            // with their vertices, so the reversed `uv` above is not used here. One flip reverses
            // the winding, which does not matter while Context keeps face culling off.
            const float x = (origin.x + xs[i]) * xSign, y = (origin.y + ys[j]) * ySign;
            mesh.Vertices[j * 4 + i] = {world(x, y),
                                        {us[i] / texture2.x, vs[j] / texture2.y},
                                        color,
                                        {size.x > 0 ? xs[i] / size.x : 0, size.y > 0 ? ys[j] / size.y : 0}};
        }
    }
    std::size_t n = 0;
    for (std::uint32_t j = 0; j < 3; ++j) {
        for (std::uint32_t i = 0; i < 3; ++i) {
            // `a` is the piece's lower-left vertex and a + 5 the one diagonally opposite. The
            // middle piece has a = 5 and the triangles 5, 6, 10 and 5, 10, 9.
            const std::uint32_t a = j * 4 + i;
            for (const std::uint32_t index : {a, a + 1, a + 5, a, a + 5, a + 4}) mesh.Indices[n++] = index;
        }
    }
}

}  // namespace Engine
