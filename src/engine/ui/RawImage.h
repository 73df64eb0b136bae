/// Draws any texture, a render texture too, through a rectangle of its coordinates: scrolling that rectangle
/// makes a repeating texture drift.
#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

namespace Engine {

class RawImage : public Graphic {
public:
    static void Reflect(TypeBuilder<RawImage>& type);

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture);
    /// In texture coordinates; (0, 0, 1, 1) shows the whole texture once.
    const Engine::Rect& UvRect() const { return _uvRect; }
    void SetUvRect(const Engine::Rect& uv);

    /// Sizes the rectangle to the texels shown, keeping its anchors.
    void SetNativeSize();

    std::shared_ptr<Texture> MainTexture() const override { return _texture; }

protected:
    void PopulateMesh(UIMesh& mesh) const override;

private:
    std::shared_ptr<Texture> _texture;
    Engine::Rect _uvRect{0, 0, 1, 1};
};

}  // namespace Engine
