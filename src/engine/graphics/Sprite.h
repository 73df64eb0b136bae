/// A picture to draw: a rectangle of a texture, the point it is placed by, its size in the world and the border
/// that stays unstretched when it is drawn 9-sliced. By default 100 texels make one world unit.
#pragma once

#include <memory>

#include "engine/base/Asset.h"
#include "engine/base/FieldCodec.h"
#include "engine/base/Math.h"
#include "engine/graphics/Texture.h"

namespace Engine {

class Sprite final : public Asset {
public:
    static constexpr float DefaultPixelsPerUnit = 100;

    /// The whole texture, placed by its centre.
    explicit Sprite(std::shared_ptr<Texture> texture);
    /// `rect` in texels from the texture's bottom-left corner; `pivot` as a fraction of the rect, (0, 0) being its
    /// bottom-left corner; `border` in texels: left, bottom, right, top.
    Sprite(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = DefaultPixelsPerUnit, Vec4 border = Vec4(0));

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    /// In texels.
    const Rect& TextureRect() const { return _rect; }
    /// The rect in texture coordinates.
    Rect UvRect() const;
    /// As a fraction of the rect.
    Vec2 Pivot() const { return _pivot; }
    /// In texels from the rect's bottom-left corner.
    Vec2 PivotPixels() const { return _pivot * _rect.Size(); }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    /// Left, bottom, right, top, in texels.
    Vec4 Border() const { return _border; }
    /// In world units.
    Vec2 Size() const { return _rect.Size() / _pixelsPerUnit; }
    /// The rectangle it covers in its object's space, in world units, the pivot at the origin.
    Rect LocalBounds() const;

private:
    std::shared_ptr<Texture> _texture;
    Rect _rect;
    Vec2 _pivot;
    float _pixelsPerUnit;
    Vec4 _border;
};

/// A sprite field may name a sprite or a texture; a texture is shown whole, placed by its centre.
template <>
struct FieldCodec<std::shared_ptr<Sprite>> : CopiedByValue<std::shared_ptr<Sprite>> {
    static void Read(const Json& json, std::shared_ptr<Sprite>& value, ReadContext& context);
};

/// Registers ".sprite": a JSON object giving the address of its texture and, optionally, the rest:
///
///     {"texture": "Image_Brush", "rect": [0, 0, 64, 128], "pivot": [0.5, 0], "pixelsPerUnit": 100,
///      "border": [8, 8, 8, 8], "readable": true}
///
/// "readable" keeps the texture's pixels in memory, for a sprite that the game reads or paints; the texture must
/// be a picture that has not been drawn yet, or be readable already.
void AddSpriteFormat();

}  // namespace Engine
