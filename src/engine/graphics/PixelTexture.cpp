/*
 * Holds a texture's pixels in memory and brings the changed part to the GPU. Edits widen the
 * `_changed` box, `Apply` merges it into `_pending`, and `Prepare` uploads that box, creating the
 * GPU object if there is none. Once uploaded, the pixels of a texture that is not readable are
 * released, and the CPU-side accessors refuse to work on such a texture. Image files are decoded
 * into plain memory first, and the texture is made from the result in a second stage.
 */
#include "engine/graphics/PixelTexture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/base/Error.h"
#include "engine/graphics/gles/Context.h"

namespace Engine {

namespace {

// Boxes hold their lowest corner in x and y and the corner just past their highest in z and w. A
// single texel at (5, 5) is {5, 5, 6, 6}.
constexpr glm::ivec4 nothing{0, 0, 0, 0};

bool IsEmpty(glm::ivec4 box) {
    return box.z <= box.x || box.w <= box.y;
}

glm::ivec4 Union(glm::ivec4 a, glm::ivec4 b) {
    // An empty box must not take part in the minimum: joined with `nothing`, the texel {5, 5, 6,
    // 6} would otherwise grow to {0, 0, 6, 6}.
    if (IsEmpty(a)) return b;
    if (IsEmpty(b)) return a;
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w)};
}

struct Decoded {
    Vec2i Size{0};
    std::vector<Color32> Pixels;
    TextureFormat Format = TextureFormat::Rgba8;
};

/// Safe on any thread: stb_image keeps no state between calls that this uses.
Decoded DecodeImage(BytesView file) {
    // stb_image takes lengths as int, so a larger file would be cut short by the conversion below.
    if (file.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) throw Error("an image is too big");
    int width = 0, height = 0, channels = 0;
    const auto* bytes = reinterpret_cast<const stbi_uc*>(file.data());
    const int length = static_cast<int>(file.size());
    if (!stbi_info_from_memory(bytes, length, &width, &height, &channels)) {
        throw Error("an image cannot be read: {}", stbi_failure_reason());
    }
    // The owner frees stb_image's buffer on every way out, also when the allocation below throws.
    std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> data(
        stbi_load_from_memory(bytes, length, &width, &height, &channels, 4), &stbi_image_free);
    if (!data) throw Error("an image cannot be decoded: {}", stbi_failure_reason());

    Decoded decoded;
    decoded.Size = {width, height};
    // Four channels were asked for, but `channels` still reports what the file has. Two means grey
    // with alpha and four means colour with alpha; the others are opaque.
    decoded.Format = channels == 4 || channels == 2 ? TextureFormat::Rgba8 : TextureFormat::Rgb8;
    decoded.Pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // Files list their rows from the top; textures from the bottom.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        // In an image four rows high, row 0 of the file goes to row 3.
        std::memcpy(decoded.Pixels.data() + static_cast<std::size_t>(height - 1 - y) * width,
                    data.get() + static_cast<std::size_t>(y) * rowBytes, rowBytes);
    }
    return decoded;
}

}  // namespace

PixelTexture::PixelTexture(int width, int height, TextureFormat format, bool readable)
    : PixelTexture(Vec2i(width, height), {}, format, readable) {}

PixelTexture::PixelTexture(Vec2i size, std::vector<Color32> pixels, TextureFormat format, bool readable)
    : Texture(size, format), _pixels(std::move(pixels)), _isReadable(readable) {
    const auto count = static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
    // An empty list stands for a blank texture, which is how the constructor above asks for one.
    // Without alpha in the format, the blank is opaque black.
    if (_pixels.empty()) _pixels.resize(count, format == TextureFormat::Rgb8 ? Color32{0, 0, 0, 255} : Color32{});
    if (_pixels.size() != count) {
        throw Error("a texture of {}×{} needs {} pixels, not {}", size.x, size.y, count, _pixels.size());
    }
    if (format == TextureFormat::Rgb8) {
        // Keeps the rule that pixels of a format without alpha read back as opaque. `SetPixel` and
        // `SetPixels` keep it too.
        for (Color32& pixel : _pixels) pixel.a = 255;
    }
    // The whole texture is due for upload from the start, without a call to `Apply`.
    _pending = {0, 0, size.x, size.y};
}

std::shared_ptr<PixelTexture> PixelTexture::Decode(BytesView file, bool readable) {
    Decoded decoded = DecodeImage(file);
    return std::make_shared<PixelTexture>(decoded.Size, std::move(decoded.Pixels), decoded.Format, readable);
}

bool PixelTexture::MakeReadable() {
    if (_isReadable) return true;
    // The pixels were released after an upload and cannot be brought back. A texture of zero size
    // has no pixels to begin with, so its empty list does not count as a loss.
    if (_pixels.empty() && Width() > 0 && Height() > 0) return false;
    _isReadable = true;
    return true;
}

void PixelTexture::CheckReadable() const {
    if (!_isReadable) throw Error("texture \"{}\" is not readable", Name());
}

Color32 PixelTexture::GetPixel(int x, int y) const {
    CheckReadable();
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) {
        throw Error("texel ({}, {}) lies outside texture \"{}\" of {}×{}", x, y, Name(), Width(), Height());
    }
    return _pixels[static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * Width()];
}

void PixelTexture::SetPixel(int x, int y, Color32 color) {
    CheckReadable();
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) {
        throw Error("texel ({}, {}) lies outside texture \"{}\" of {}×{}", x, y, Name(), Width(), Height());
    }
    if (Format() == TextureFormat::Rgb8) color.a = 255;
    _pixels[static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * Width()] = color;
    // This only records the change; the GPU sees it after `Apply`.
    MarkChanged(x, y, 1, 1);
}

std::span<const Color32> PixelTexture::GetPixels() const {
    CheckReadable();
    return _pixels;
}

std::span<Color32> PixelTexture::EditPixels() {
    CheckReadable();
    // Writes through the span cannot be observed, so everything is marked beforehand. Writes made
    // after a later `Apply` need a new call to be noticed.
    MarkChanged(0, 0, Width(), Height());
    return _pixels;
}

std::span<Color32> PixelTexture::EditPixels(int x, int y, int width, int height) {
    CheckReadable();
    CheckBlock(x, y, width, height);
    MarkChanged(x, y, width, height);
    // The span covers the whole texture, not just the block: texel (x, y) is still at x + y *
    // Width(). Only the block is marked, so writes outside it may not reach the GPU.
    return _pixels;
}

void PixelTexture::SetPixels(std::span<const Color32> pixels) {
    SetPixels(0, 0, Width(), Height(), pixels);
}

void PixelTexture::SetPixels(int x, int y, int width, int height, std::span<const Color32> pixels) {
    CheckReadable();
    CheckBlock(x, y, width, height);
    if (pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        throw Error("a block of {}×{} needs {} pixels, not {}", width, height, width * height, pixels.size());
    }
    // The source rows lie close together while those of the texture are `Width()` apart, so each
    // row is copied on its own. The first source row goes to the lowest row of the block.
    for (int row = 0; row < height; ++row) {
        Color32* to = _pixels.data() + static_cast<std::size_t>(x) + static_cast<std::size_t>(y + row) * Width();
        std::memcpy(to, pixels.data() + static_cast<std::size_t>(row) * width, sizeof(Color32) * width);
        if (Format() == TextureFormat::Rgb8) {
            for (int i = 0; i < width; ++i) to[i].a = 255;
        }
    }
    MarkChanged(x, y, width, height);
}

void PixelTexture::CheckBlock(int x, int y, int width, int height) const {
    if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > Width() || y + height > Height()) {
        throw Error("the block at ({}, {}) of {}×{} does not fit texture \"{}\" of {}×{}", x, y, width, height, Name(),
                    Width(), Height());
    }
}

void PixelTexture::MarkChanged(int x, int y, int width, int height) {
    // One box covers all changes, so two distant texels cost the area between them: (0, 0) and (9,
    // 9) give {0, 0, 10, 10}. Blocks without area are left out.
    if (width > 0 && height > 0) _changed = Union(_changed, {x, y, x + width, y + height});
}

// Covers the edits since the last `Apply`, turned from two corners into a position and a size.
Rect PixelTexture::ChangedArea() const {
    if (IsEmpty(_changed)) return {};
    return {static_cast<float>(_changed.x), static_cast<float>(_changed.y), static_cast<float>(_changed.z - _changed.x),
            static_cast<float>(_changed.w - _changed.y)};
}

void PixelTexture::Apply() {
    // Merged rather than assigned, because an earlier area may still be waiting for its upload.
    // Without a current context it keeps waiting until `Prepare` runs.
    _pending = Union(_pending, _changed);
    _changed = nothing;
    if (Gles::Context::Current()) Prepare();
}

Gles::TextureObject& PixelTexture::Prepare() const {
    Gles::TextureObject* gpu = GpuObject();
    if (!gpu) {
        gpu = &MakeGpuObject(false, false);
        // A new GPU object has none of the earlier uploads, so a partial area would not be enough.
        _pending = {0, 0, Width(), Height()};
    }
    if (!IsEmpty(_pending)) {
        if (!_pixels.empty()) {
            // The pointer is to the start of all the pixels, not of the area; the box is turned
            // into a position and a size.
            gpu->Upload(_pixels.data(), {_pending.x, _pending.y, _pending.z - _pending.x, _pending.w - _pending.y},
                        Format() == TextureFormat::Rgb8);
        }
        _pending = nothing;
        if (!_isReadable) {
            // Clearing alone keeps the memory reserved, so the vector is also asked to shrink.
            // From here on `MakeReadable` returns false for a texture that has any area.
            _pixels.clear();
            _pixels.shrink_to_fit();
        }
    }
    return *gpu;
}

Bytes PixelTexture::EncodePng() const {
    CheckReadable();
    const int channels = Format() == TextureFormat::Rgb8 ? 3 : 4;
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(Width()) * Height() * channels);
    std::uint8_t* out = rows.data();
    // PNG lists its rows from the top, so the highest row of the texture goes out first, the
    // reverse of what `DecodeImage` does.
    for (int y = Height() - 1; y >= 0; --y) {
        for (int x = 0; x < Width(); ++x) {
            const Color32 c = _pixels[static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * Width()];
            *out++ = c.r;
            *out++ = c.g;
            *out++ = c.b;
            if (channels == 4) *out++ = c.a;
        }
    }
    Bytes png;
    // stb_image_write takes a plain function pointer, so the lambda captures nothing and receives
    // its target through `context`. It appends, so the output may arrive in several pieces.
    const auto append = [](void* context, void* data, int size) {
        static_cast<Bytes*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    if (!stbi_write_png_to_func(append, &png, Width(), Height(), channels, rows.data(), Width() * channels)) {
        throw Error("texture \"{}\" cannot be encoded as PNG", Name());
    }
    return png;
}

void AddImageFormats() {
    const auto decoder = [](BytesView content) -> AssetFormats::Finisher {
        // Decoding needs no GPU and is done in this first stage; the finisher only wraps the
        // result in a texture.
        auto decoded = std::make_shared<Decoded>(DecodeImage(content));
        return [decoded](const AssetLoader&) -> std::shared_ptr<Asset> {
            // The pixels are moved out of the shared result, which saves a copy but means the
            // finisher can deliver the image once. Textures loaded this way start as not readable,
            // so `MakeReadable` has to come before their first upload.
            return std::make_shared<PixelTexture>(decoded->Size, std::move(decoded->Pixels), decoded->Format, false);
        };
    };
    // One decoder serves all three endings, as stb_image tells the format from the content.
    AssetFormats::Add(".png", decoder);
    AssetFormats::Add(".jpg", decoder);
    AssetFormats::Add(".jpeg", decoder);
}

}  // namespace Engine
