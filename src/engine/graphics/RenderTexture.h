/// A texture that cameras draw into, with or without a depth buffer, and whose picture can be read back.
#pragma once

#include <memory>

#include "engine/graphics/PixelTexture.h"

namespace Engine {

class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height, bool hasDepth = false);

    bool HasDepth() const { return _hasDepth; }

    /// Copies the block of this picture at `from` into `into` at `to`, as straight colour: the premultiplied
    /// picture is divided by its alpha. An Rgb8 texture takes the picture as laid over black. Needs an open
    /// display; does not `Apply` the texture.
    void ReadPixels(PixelTexture& into, Rect from, Vec2i to = {0, 0}) const;
    /// The whole picture as a new readable texture of that format.
    std::shared_ptr<PixelTexture> ReadBack(TextureFormat format = TextureFormat::Rgba8) const;

    Gles::TextureObject& Prepare() const override;

private:
    bool _hasDepth;
};

}  // namespace Engine
