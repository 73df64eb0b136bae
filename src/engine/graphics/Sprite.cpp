/*
 * Builds sprites over a texture and turns their texel rectangles into texture coordinates and
 * world-space bounds. A sprite is fixed in code, read from a field by address, or loaded from a
 * ".sprite" asset, and all three routes end in the same checking constructor. The format works in
 * two steps: the content is parsed and its texture address checked at once, and the returned
 * finisher later loads that texture and fills in the optional values.
 */
#include "engine/graphics/Sprite.h"

#include "engine/base/Error.h"
#include "engine/base/FieldCodec.h"
#include "engine/base/Json.h"
#include "engine/graphics/PixelTexture.h"

namespace Engine {

// A null texture gives a 0×0 rect here, so that the constructor below is reached and reports it
// instead of this one following a null pointer.
Sprite::Sprite(std::shared_ptr<Texture> texture)
    : Sprite(texture, {0, 0, texture ? static_cast<float>(texture->Width()) : 0.0f,
                       texture ? static_cast<float>(texture->Height()) : 0.0f}) {}

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot, float pixelsPerUnit, Vec4 border)
    : _texture(std::move(texture)), _rect(rect), _pivot(pivot), _pixelsPerUnit(pixelsPerUnit), _border(border) {
    if (!_texture) throw Error("a sprite needs a texture");
    if (pixelsPerUnit <= 0) throw Error("a sprite cannot have {} pixels per unit", pixelsPerUnit);
    const Rect whole{0, 0, static_cast<float>(_texture->Width()), static_cast<float>(_texture->Height())};
    // Clipping to the texture must leave the rect exactly as it was. In a 64-texel-wide texture, x
    // 32 with width 40 is clipped to width 32, differs and is refused.
    if (rect.width <= 0 || rect.height <= 0 || whole.Intersection(rect) != rect) {
        throw Error("the sprite rectangle ({}, {}, {}, {}) does not lie within its texture of {}×{}", rect.x, rect.y,
                    rect.width, rect.height, _texture->Width(), _texture->Height());
    }
}

Rect Sprite::UvRect() const {
    const Vec2 size(_texture->Size());
    return {_rect.x / size.x, _rect.y / size.y, _rect.width / size.x, _rect.height / size.y};
}

// The pivot lands on (0, 0). A 64×128 rect at 100 pixels per unit with pivot (0.5, 0) gives
// {-0.32, 0, 0.64, 1.28}.
Rect Sprite::LocalBounds() const {
    const Vec2 size = Size();
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

void FieldCodec<std::shared_ptr<Sprite>>::Read(const Json& json, std::shared_ptr<Sprite>& value, ReadContext& context) {
    // Cleared first, so a null field or an asset that did not load leaves no earlier sprite
    // behind.
    value = nullptr;
    if (json.is_null()) return;
    if (!json.is_string()) ThrowUnfitValue(json, "an address");
    const std::shared_ptr<Asset> asset = context.LoadAsset(json.get_ref<const std::string&>(), typeid(Sprite));
    if (!asset) return;
    if (auto sprite = std::dynamic_pointer_cast<Sprite>(asset)) {
        value = std::move(sprite);
    } else if (auto texture = std::dynamic_pointer_cast<Texture>(asset)) {
        // A new sprite is made on every read: two fields naming one texture can share the texture,
        // but not the Sprite.
        value = std::make_shared<Sprite>(std::move(texture));
        value->SetName(asset->Name());
    } else {
        ThrowUnfitValue(json, "the address of a Sprite or a texture");
    }
}

void AddSpriteFormat() {
    AssetFormats::Add(".sprite", [](BytesView content) -> AssetFormats::Finisher {
        auto json = std::make_shared<Json>(Json::parse(content));
        if (!json->is_object() || !(*json)["texture"].is_string()) {
            throw Error("a sprite is an object that gives the address of its \"texture\"");
        }
        return [json](const AssetLoader& load) -> std::shared_ptr<Asset> {
            const std::string& address = (*json)["texture"].get_ref<const std::string&>();
            auto texture = std::dynamic_pointer_cast<Texture>(load(address));
            if (!texture) throw Error("sprite texture \"{}\" is no texture", address);
            bool readable = false;
            if (json->contains("readable")) ReadValue((*json)["readable"], readable);
            if (readable) {
                // Pixels can be kept just for a PixelTexture that agrees to it; a refusal fails
                // the whole sprite.
                const auto pixels = std::dynamic_pointer_cast<PixelTexture>(texture);
                if (!pixels || !pixels->MakeReadable()) {
                    throw Error("sprite texture \"{}\" cannot be made readable: its pixels are gone", address);
                }
            }
            // These defaults match the sprite made from a bare texture, and a key that is present
            // replaces its own value alone. The constructor then checks the rect and the pixels
            // per unit.
            Rect rect{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
            Vec2 pivot(0.5f);
            float pixelsPerUnit = Sprite::DefaultPixelsPerUnit;
            Vec4 border(0);
            if (json->contains("rect")) ReadValue((*json)["rect"], rect);
            if (json->contains("pivot")) ReadValue((*json)["pivot"], pivot);
            if (json->contains("pixelsPerUnit")) ReadValue((*json)["pixelsPerUnit"], pixelsPerUnit);
            if (json->contains("border")) ReadValue((*json)["border"], border);
            return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit, border);
        };
    });
}

}  // namespace Engine
