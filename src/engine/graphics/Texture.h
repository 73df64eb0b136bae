/// What a shader samples: a picture on the graphics card, with its size and sampling modes. Made as a
/// `PixelTexture` (pixels from a file or from code) or a `RenderTexture` (what a camera draws into).
///
/// Textures may be made, changed and dropped with no display open; they reach the graphics card when first drawn.
/// Texel (0, 0) is the bottom-left one; texture coordinates run from (0, 0) there to (1, 1) at the top-right.
#pragma once

#include <memory>

#include "engine/base/Asset.h"
#include "engine/base/Math.h"

namespace Engine {

namespace Gles {
class TextureObject;
}

/// Rgb8 pictures are opaque: their alpha reads 255 whatever is written.
enum class TextureFormat { Rgba8, Rgb8 };
enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat, Mirror };

class Texture : public Asset {
public:
    ~Texture() override;

    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    Vec2i Size() const { return _size; }
    TextureFormat Format() const { return _format; }

    FilterMode Filter() const { return _filter; }
    void SetFilter(FilterMode filter);
    WrapMode Wrap() const { return _wrap; }
    void SetWrap(WrapMode wrap);

    /// For the renderer: the texture on the card, brought up to date. Needs an open display.
    virtual Gles::TextureObject& Prepare() const = 0;

protected:
    Texture(Vec2i size, TextureFormat format);

    /// Null until the texture first reaches the card, and again after the context it lived in has ended.
    Gles::TextureObject* GpuObject() const;
    /// Makes it anew on the open display's context; throws when there is none.
    Gles::TextureObject& MakeGpuObject(bool isTarget, bool hasDepth) const;
    void DropGpuObject() const;

private:
    Vec2i _size;
    TextureFormat _format;
    FilterMode _filter = FilterMode::Bilinear;
    WrapMode _wrap = WrapMode::Clamp;
    mutable std::shared_ptr<Gles::TextureObject> _gpu;
};

}  // namespace Engine
