/// Draws a sprite on its object's x-y plane, tinted, optionally flipped, whole or 9-sliced.
#pragma once

#include <memory>

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"

namespace Engine {

/// Sliced keeps the sprite's border at its size and stretches the middle to fill `Size`.
enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer final : public Renderer {
public:
    static void Reflect(TypeBuilder<SpriteRenderer>& type);

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    /// Straight colour, multiplied with the sprite's.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    SpriteDrawMode DrawMode() const { return _drawMode; }
    void SetDrawMode(SpriteDrawMode mode) { _drawMode = mode; }
    /// The size drawn in sliced mode, in world units; the sprite's own size in simple mode.
    Vec2 Size() const;
    void SetSize(Vec2 size) { _size = size; }

    /// The rectangle drawn, in the object's space.
    Rect LocalBounds() const;
    std::optional<Bounds> WorldBounds() const override;
    void Submit(DrawList& list, const RenderView& view) override;

private:
    std::shared_ptr<Sprite> _sprite;
    Color _color;
    bool _flipX = false;
    bool _flipY = false;
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    Vec2 _size{1};
};

}  // namespace Engine
