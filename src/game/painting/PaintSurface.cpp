/*
 * Gives a sprite display a private copy of its picture that can be edited. The constructor builds
 * texture and sprite, puts the sprite on the display and uploads it, so the surface is ready for
 * writing as soon as it exists.
 */
#include "game/painting/PaintSurface.h"

#include "engine/scene/Transform.h"

namespace Code {

std::shared_ptr<PixelTexture> PaintSurface::ReadableTexture(const SpriteRenderer* paper) {
    if (!paper || !paper->GetSprite()) return nullptr;
    // The cast gives null for a texture of another kind, which is then treated like an unreadable
    // one.
    auto texture = std::dynamic_pointer_cast<PixelTexture>(paper->GetSprite()->GetTexture());
    if (!texture || !texture->IsReadable()) return nullptr;
    return texture;
}

Vec2 PaintSurface::LocalPoint(const SpriteRenderer& paper, Vec3 world) {
    const Vec3 local = paper.GetTransform().InverseTransformPoint(world);
    return {paper.FlipX() ? -local.x : local.x, paper.FlipY() ? -local.y : local.y};
}

PaintSurface::PaintSurface(SpriteRenderer& paper, const Sprite& look, Vec2i size, std::vector<Color32> pixels,
                           Rect rect)
    : _texture(std::make_shared<PixelTexture>(size, std::move(pixels))) {
    if (const auto& original = look.GetTexture()) {
        _texture->SetName(original->Name());
        _texture->SetFilter(original->Filter());
        _texture->SetWrap(original->Wrap());
    }
    _sprite = std::make_shared<Sprite>(_texture, rect, look.Pivot(), look.PixelsPerUnit(), look.Border());
    _sprite->SetName(look.Name());
    paper.SetSprite(_sprite);
    _texture->Apply();
}

}  // namespace Code
