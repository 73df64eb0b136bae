/// The picture that a painting component works on: a readable copy of a sprite's texture that the sprite's display
/// shows in the sprite's place, and that the component writes texel by texel. Only the blocks marked as changed
/// since the last upload go to the graphics card.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/graphics/PixelTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/Code.h"

namespace Code {

class PaintSurface {
public:
    /// The texture of the sprite that `paper` shows, if the program can read its pixels; else null (no paper, no
    /// sprite, or an unreadable texture).
    static std::shared_ptr<PixelTexture> ReadableTexture(const SpriteRenderer* paper);

    /// Where a world point lies on `paper`: in the paper's own space, in world units from its pivot, with z dropped.
    /// A flipped display mirrors the picture about the pivot, and the point with it, so that the point names the
    /// texel under it as the player sees it.
    static Vec2 LocalPoint(const SpriteRenderer& paper, Vec3 world);

    /// Makes `paper` show a new sprite, `look` over a new readable texture of `size` that holds `pixels` (bottom
    /// row first), with `rect` as its texture rectangle and `look`'s pivot, pixels per unit and border, and
    /// uploads the whole texture. The texture keeps `look`'s texture's sampling.
    PaintSurface(SpriteRenderer& paper, const Sprite& look, Vec2i size, std::vector<Color32> pixels, Rect rect);

    const std::shared_ptr<PixelTexture>& GetTexture() const { return _texture; }
    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    Vec2i Size() const { return _texture->Size(); }

    /// What the paper shows, to write into: texel (x, y) is element x + y × width. Writes reach the card only
    /// through `MarkChanged` and `Upload`.
    std::span<Color32> Pixels() { return _texture->EditPixels(0, 0, 0, 0); }
    /// In texels, the maximum excluded; an empty block is ignored.
    void MarkChanged(int x0, int y0, int x1, int y1) {
        if (x1 > x0 && y1 > y0) _texture->EditPixels(x0, y0, x1 - x0, y1 - y0);
    }
    /// Sends the union of the blocks marked since the last upload; nothing when none was.
    void Upload() { _texture->Apply(); }

private:
    std::shared_ptr<PixelTexture> _texture;
    std::shared_ptr<Sprite> _sprite;
};

}  // namespace Code
