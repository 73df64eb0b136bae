/// A texture made from pixels: decoded from a PNG or JPEG file, or written by code. A readable one keeps its
/// pixels in memory as straight 8-bit RGBA, bottom row first (texel (x, y) is element x + y × width), for the game
/// to read and paint; `Apply` then uploads only the rectangle that changed. An unreadable one lets go of its pixels
/// once they are on the card.
///
/// On the card, colour is stored premultiplied by alpha, so that transparent edges blend without dark fringes.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/base/Files.h"
#include "engine/graphics/Texture.h"

namespace Engine {

class PixelTexture final : public Texture {
public:
    /// Transparent black.
    PixelTexture(int width, int height, TextureFormat format = TextureFormat::Rgba8, bool readable = true);

    /// Takes width × height pixels, bottom row first.
    PixelTexture(Vec2i size, std::vector<Color32> pixels, TextureFormat format = TextureFormat::Rgba8,
                 bool readable = true);

    /// Decodes a PNG or JPEG file. Throws an `Error` for damaged or unknown content.
    static std::shared_ptr<PixelTexture> Decode(BytesView file, bool readable = true);

    bool IsReadable() const { return _isReadable; }
    /// Keeps the pixels in memory from now on, for the program to read and paint. False, changing nothing, when
    /// the texture has let go of them already: it was unreadable and has been drawn.
    bool MakeReadable();

    /// These throw an `Error` unless the texture is readable, and for texels outside it.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    /// All of them, bottom row first.
    std::span<const Color32> GetPixels() const;
    /// Writes into the pixels directly; marks all of them changed.
    std::span<Color32> EditPixels();
    /// All the pixels to write into directly, like `EditPixels()`, but marking only the block given (which may be
    /// empty) as changed; the caller keeps its writes within the blocks it marks. Painting a few texels of a large
    /// texture this way uploads just those. Throws for a block that does not fit.
    std::span<Color32> EditPixels(int x, int y, int width, int height);
    /// Replaces all the pixels; their number must be width × height.
    void SetPixels(std::span<const Color32> pixels);
    /// Replaces a block, given row by row from its bottom row.
    void SetPixels(int x, int y, int width, int height, std::span<const Color32> pixels);
    /// The smallest rectangle holding every texel changed since the last `Apply`; empty when none was.
    Rect ChangedArea() const;

    /// Sends the changed rectangle to the card, now if a display is open, else when it is first drawn. An
    /// unreadable texture keeps its pixels until then.
    void Apply();

    /// Throws unless readable.
    Bytes EncodePng() const;

    Gles::TextureObject& Prepare() const override;

private:
    void CheckReadable() const;
    void CheckBlock(int x, int y, int width, int height) const;
    void MarkChanged(int x, int y, int width, int height);

    mutable std::vector<Color32> _pixels;
    bool _isReadable;
    /// In texels, exclusive at the top: min.x, min.y, max.x, max.y. Empty when max <= min.
    mutable glm::ivec4 _changed{0};
    /// The part that `Apply` has released to the card but that has not been uploaded yet.
    mutable glm::ivec4 _pending{0};
};

/// Registers ".png" and ".jpg" as formats that load into a `PixelTexture` (not readable).
void AddImageFormats();

}  // namespace Engine
