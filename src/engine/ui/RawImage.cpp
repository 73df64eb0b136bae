/*
 * Draws a texture over the full rectangle as one quad, using `_uvRect` as its texture coordinates.
 * The setters mark the vertices dirty so that the quad is rebuilt.
 */
#include "engine/ui/RawImage.h"

#include "engine/base/TypeBuilder.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void RawImage::Reflect(TypeBuilder<RawImage>& type) {
    type.Base<Graphic>()
        .Property("texture", &RawImage::GetTexture, &RawImage::SetTexture)
        .Property("uvRect", &RawImage::UvRect, &RawImage::SetUvRect);
}

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    _texture = std::move(texture);
    SetVerticesDirty();
}

void RawImage::SetUvRect(const Engine::Rect& uv) {
    // Writing the same rectangle again costs no rebuild.
    if (uv == _uvRect) return;
    _uvRect = uv;
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    // Without a texture there are no texels to measure, so the size stays.
    if (!_texture) return;
    RectTransform& rect = Rect();
    // A 256-texel width shown through a `_uvRect` width of 0.5 gives 128 units; a width of 2 gives
    // 512.
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                   std::round(static_cast<float>(_texture->Width()) * _uvRect.width));
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                   std::round(static_cast<float>(_texture->Height()) * _uvRect.height));
}

void RawImage::PopulateMesh(UIMesh& mesh) const {
    mesh.AddRect(Rect().GetRect(), _uvRect);
}

}  // namespace Engine
