/*
 * Creates the texture's object on the card at first use and copies its picture back into memory as
 * straight colour. `ReadBack` makes a texture of the full size and hands it to `ReadPixels`, which
 * checks the block, reads it into the context's shared scratch buffer, converts it there and
 * writes it to the destination.
 */
#include "engine/graphics/RenderTexture.h"

#include "engine/base/Error.h"
#include "engine/graphics/gles/Context.h"

namespace Engine {

RenderTexture::RenderTexture(int width, int height, bool hasDepth)
    : Texture({width, height}, TextureFormat::Rgba8), _hasDepth(hasDepth) {}

Gles::TextureObject& RenderTexture::Prepare() const {
    if (Gles::TextureObject* gpu = GpuObject()) return *gpu;
    return MakeGpuObject(true, _hasDepth);
}

void RenderTexture::ReadPixels(PixelTexture& into, Rect from, Vec2i to) const {
    // The corner is rounded down and the size to the nearest whole number: x 2.7 with width 3.5
    // reads 4 texels from column 2.
    const glm::ivec4 area{static_cast<int>(std::floor(from.x)), static_cast<int>(std::floor(from.y)),
                          static_cast<int>(std::lround(from.width)), static_cast<int>(std::lround(from.height))};
    if (area.x < 0 || area.y < 0 || area.z <= 0 || area.w <= 0 || area.x + area.z > Width() ||
        area.y + area.w > Height()) {
        throw Error("the block at ({}, {}) of {}×{} lies outside render texture \"{}\" of {}×{}", area.x, area.y,
                    area.z, area.w, Name(), Width(), Height());
    }
    if (!Gles::Context::Current()) throw Error("a render texture cannot be read while no display is open");
    Gles::TextureObject& gpu = Prepare();
    std::vector<Color32>& scratch = Gles::Context::Current()->Scratch();
    scratch.resize(static_cast<std::size_t>(area.z) * static_cast<std::size_t>(area.w));
    gpu.Read(area, scratch.data());
    const bool opaque = into.Format() == TextureFormat::Rgb8;
    for (Color32& c : scratch) {
        // Premultiplied colour laid over black is unchanged, so only alpha has to be filled in.
        if (opaque) {
            c.a = 255;
        } else if (c.a > 0 && c.a < 255) {
            // Adding a / 2 rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128. The
            // cap keeps a colour greater than its alpha within a byte.
            const auto divide = [a = c.a](std::uint8_t v) {
                return static_cast<std::uint8_t>(std::min(255, (v * 255 + a / 2) / a));
            };
            c = {divide(c.r), divide(c.g), divide(c.b), c.a};
        } else if (c.a == 0) {
            c = {};
        }
    }
    into.SetPixels(to.x, to.y, area.z, area.w, scratch);
}

std::shared_ptr<PixelTexture> RenderTexture::ReadBack(TextureFormat format) const {
    auto texture = std::make_shared<PixelTexture>(Width(), Height(), format, true);
    ReadPixels(*texture, {0, 0, static_cast<float>(Width()), static_cast<float>(Height())});
    return texture;
}

}  // namespace Engine
