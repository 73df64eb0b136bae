/*
 * Loads an SVG with librsvg, draws it through cairo into premultiplied words, and turns the part
 * that holds ink into a cropped image with straight alpha. A large drawing is drawn twice: first
 * as a small probe that finds the picture, then at full size within the box found. Boxes are held
 * in whole pixels counted from the drawing's origin, and that is what lets the probe, the final
 * render and the crop agree on positions. The PNG writer and the scan for group ids stand apart
 * from this path and share no state with it.
 */
#include "bake/SvgRender.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <stb_image_write.h>

#include "engine/base/Error.h"

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
/// librsvg and the libraries below it hand memory between threads under locks of their own, which the thread
/// checker cannot see unless they are built for it: what it reports from inside them is noise.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:librsvg-2.so.2\n"
           "called_from_lib:libglib-2.0.so.0\n"
           "called_from_lib:libgobject-2.0.so.0\n"
           "called_from_lib:libgio-2.0.so.0\n"
           "called_from_lib:libcairo.so.2\n"
           "called_from_lib:libpixman-1.so.0\n"
           "called_from_lib:libfontconfig.so.1\n"
           "called_from_lib:libpango-1.0.so.0\n"
           "called_from_lib:libpangocairo-1.0.so.0\n"
           "called_from_lib:libpangoft2-1.0.so.0\n"
           "called_from_lib:libharfbuzz.so.0\n"
           "called_from_lib:libfreetype.so.6\n";
}
#endif
#if __has_feature(address_sanitizer)
/// Fontconfig, which the SVG text goes through, keeps its configuration and caches for the life of the process: not
/// ours to free, and no leak.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so.1\n";
}
#endif
#endif

namespace Bake {

namespace {

/// A render larger than this many pixels is first drawn this small, to find where the picture lies.
constexpr int ProbeSide = 512;
/// Probe cells added on every side of what the probe found: soft edges spread a little further at full size.
constexpr int ProbeMargin = 2;
/// Cairo's limit on an image side.
constexpr int MaxSide = 32767;

struct HandleFree {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
using Handle = std::unique_ptr<RsvgHandle, HandleFree>;

struct SurfaceFree {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextFree {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};

/// Takes the message out of a GError and frees it.
std::string TakeMessage(GError* error) {
    std::string message = error ? error->message : "unknown failure";
    if (error) g_error_free(error);
    return message;
}

/// Premultiplied ARGB, one word a pixel, the top row first.
struct Pixels {
    // The place of the first pixel on the drawing's grid; negative when the viewBox starts left of
    // or above the origin.
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Words;

    std::uint8_t Alpha(int x, int y) const {
        return static_cast<std::uint8_t>(Words[static_cast<std::size_t>(y) * Width + x] >> 24);
    }
};

// Half-open: X1 and Y1 lie one past the last pixel, so a width is X1 - X0.
struct Box {
    int X0, Y0, X1, Y1;
    bool IsEmpty() const { return X1 <= X0 || Y1 <= Y0; }
};

/// The smallest box around the pixels whose alpha is above `threshold`, in the pixels' own coordinates.
Box InkBox(const Pixels& pixels, std::uint8_t threshold) {
    // Starts inside out, so that the first pixel found sets all four sides. When none is found the
    // box stays that way, and IsEmpty() is true.
    Box box{pixels.Width, pixels.Height, 0, 0};
    for (int y = 0; y < pixels.Height; ++y) {
        for (int x = 0; x < pixels.Width; ++x) {
            if (pixels.Alpha(x, y) <= threshold) continue;
            box.X0 = std::min(box.X0, x);
            box.Y0 = std::min(box.Y0, y);
            box.X1 = std::max(box.X1, x + 1);
            box.Y1 = std::max(box.Y1, y + 1);
        }
    }
    return box;
}

// Division rounded towards minus infinity, for b above 0; plain division rounds towards zero and
// would cut cells off at negative coordinates. FloorDiv(-5, 4) is -((5 + 3) / 4) = -2, where -5 /
// 4 is -1. Negating both the argument and the result rounds up instead.
int FloorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// One loaded drawing. The constructor settles all that can fail before drawing: the text, the
// stylesheet, the layer and the viewBox. Render() relies on a viewBox with a positive width and
// height.
class Drawing {
public:
    explicit Drawing(const RenderRequest& request) : _request(request) {
        GError* error = nullptr;
        _handle.reset(
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(request.Svg.data()), request.Svg.size(), &error));
        if (!_handle) throw Engine::Error("{}: the drawing cannot be read: {}", request.File, TakeMessage(error));
        if (!request.Css.empty() &&
            !rsvg_handle_set_stylesheet(_handle.get(), reinterpret_cast<const guint8*>(request.Css.data()),
                                        request.Css.size(), &error)) {
            throw Engine::Error("{}: the stylesheet cannot be read: {}", request.File, TakeMessage(error));
        }
        if (!request.Layer.empty()) {
            // librsvg names an element by its id with a '#' before it. An id that is not there is
            // caught here, so that the message can name the layer.
            _layerId = "#" + request.Layer;
            if (!rsvg_handle_has_sub(_handle.get(), _layerId.c_str())) {
                throw Engine::Error("{}: there is no element with the id '{}'", request.File, request.Layer);
            }
        }

        gboolean hasWidth = false, hasHeight = false, hasViewBox = false;
        RsvgLength width{}, height{};
        rsvg_handle_get_intrinsic_dimensions(_handle.get(), &hasWidth, &width, &hasHeight, &height, &hasViewBox,
                                             &_viewBox);
        // Without a viewBox the size in pixels stands in for one that starts at the origin. A size
        // in percent cannot be turned into pixels, hence the failure.
        if (!hasViewBox) {
            double pixelWidth = 0, pixelHeight = 0;
            if (!rsvg_handle_get_intrinsic_size_in_pixels(_handle.get(), &pixelWidth, &pixelHeight)) {
                throw Engine::Error("{}: the drawing needs a viewBox, or a width and height in absolute units",
                                    request.File);
            }
            _viewBox = {0, 0, pixelWidth, pixelHeight};
        }
        if (_viewBox.width <= 0 || _viewBox.height <= 0) throw Engine::Error("{}: the viewBox is empty", request.File);
    }

    RenderedImage Render() {
        const double scale = _request.Scale;
        // Rounded outwards, so that pixels covered in part are kept: a viewBox from 0.3 with a
        // width of 10, at a scale of 2, spans 0.6 to 20.6 and gives the columns 0 to 21.
        const Box area{static_cast<int>(std::floor(_viewBox.x * scale)),
                       static_cast<int>(std::floor(_viewBox.y * scale)),
                       static_cast<int>(std::ceil((_viewBox.x + _viewBox.width) * scale)),
                       static_cast<int>(std::ceil((_viewBox.y + _viewBox.height) * scale))};
        const int side = std::max(area.X1 - area.X0, area.Y1 - area.Y0);
        Box full = area;
        if (side > ProbeSide) {
            // Where the picture lies, from a small render: a full-sized one of a whole viewBox is slow when blurred.
            const int cell = (side + ProbeSide - 1) / ProbeSide;
            // Whole cells that cover the area. For an area from -5 to 1995 the side is 2000 and a
            // cell is (2000 + 511) / 512 = 4 pixels, so the cells run from -2 to 499.
            const Box cells{FloorDiv(area.X0, cell), FloorDiv(area.Y0, cell), -FloorDiv(-area.X1, cell),
                            -FloorDiv(-area.Y1, cell)};
            // Dividing the scale by the cell size makes one probe pixel stand for a block of cell
            // × cell full pixels, because both grids start at the origin.
            const Pixels probe = Draw(scale / cell, cells);
            // The threshold is 0 and not FringeAlpha: a thin or small shape is averaged over a
            // whole cell, and even its faintest trace has to count.
            const Box found = InkBox(probe, 0);
            if (found.IsEmpty()) Nothing();
            // From probe cells back to full pixels, with the margin added and the result held
            // inside the viewBox. With cells starting at -2, a cell of 4 and ink from probe column
            // 10, the left side is (-2 + 10 - 2) * 4 = 24.
            full = {std::max(area.X0, (cells.X0 + found.X0 - ProbeMargin) * cell),
                    std::max(area.Y0, (cells.Y0 + found.Y0 - ProbeMargin) * cell),
                    std::min(area.X1, (cells.X0 + found.X1 + ProbeMargin) * cell),
                    std::min(area.Y1, (cells.Y0 + found.Y1 + ProbeMargin) * cell)};
        }
        // Tested after the probe has narrowed the box, so a huge viewBox with a small picture in
        // it can still be drawn.
        if (full.X1 - full.X0 > MaxSide || full.Y1 - full.Y0 > MaxSide) {
            throw Engine::Error("{}: at {} pixels a unit the picture is {}×{} pixels, more than can be drawn",
                                _request.File, scale, full.X1 - full.X0, full.Y1 - full.Y0);
        }
        const Pixels pixels = Draw(scale, full);
        const Box crop = InkBox(pixels, FringeAlpha);
        if (crop.IsEmpty()) Nothing();
        return Straighten(pixels, crop);
    }

private:
    [[noreturn]] void Nothing() const {
        if (_request.Layer.empty()) throw Engine::Error("{}: the drawing shows nothing", _request.File);
        throw Engine::Error("{}: the layer '{}' shows nothing", _request.File, _request.Layer);
    }

    /// The pixels of `box`, on the grid of `scale` pixels per unit anchored at the drawing's origin.
    Pixels Draw(double scale, const Box& box) const {
        Pixels pixels{.X = box.X0, .Y = box.Y0, .Width = box.X1 - box.X0, .Height = box.Y1 - box.Y0};
        const std::unique_ptr<cairo_surface_t, SurfaceFree> surface(
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels.Width, pixels.Height));
        if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
            throw Engine::Error("{}: no image of {}×{} pixels can be made", _request.File, pixels.Width, pixels.Height);
        }
        {
            // The inner block ends the context before the surface's memory is read.
            const std::unique_ptr<cairo_t, ContextFree> context(cairo_create(surface.get()));
            // The viewport places the whole viewBox relative to the corner of `box`, so the scale
            // comes from the viewport and `box` only chooses which part lands on the surface. The
            // drawing's origin falls at (-X0, -Y0).
            const RsvgRectangle viewport{_viewBox.x * scale - box.X0, _viewBox.y * scale - box.Y0,
                                         _viewBox.width * scale, _viewBox.height * scale};
            GError* error = nullptr;
            if (!rsvg_handle_render_layer(_handle.get(), context.get(), _layerId.empty() ? nullptr : _layerId.c_str(),
                                          &viewport, &error)) {
                throw Engine::Error("{}: the drawing cannot be rendered: {}", _request.File, TakeMessage(error));
            }
        }
        // Cairo requires a flush before its pixels are read directly.
        cairo_surface_flush(surface.get());
        const unsigned char* data = cairo_image_surface_get_data(surface.get());
        const int stride = cairo_image_surface_get_stride(surface.get());
        pixels.Words.resize(static_cast<std::size_t>(pixels.Width) * pixels.Height);
        // Copied row by row, since cairo may pad a row to a stride longer than Width * 4 bytes.
        for (int y = 0; y < pixels.Height; ++y) {
            std::memcpy(&pixels.Words[static_cast<std::size_t>(y) * pixels.Width],
                        data + static_cast<std::ptrdiff_t>(y) * stride, static_cast<std::size_t>(pixels.Width) * 4);
        }
        return pixels;
    }

    // Cuts out the crop and undoes the premultiplication. The origin is the negated grid position
    // of the crop's corner: with pixels.X = 24 and crop.X0 = 3 the image starts at column 27, so
    // OriginX is -27.
    static RenderedImage Straighten(const Pixels& pixels, const Box& crop) {
        RenderedImage image{.Width = crop.X1 - crop.X0,
                            .Height = crop.Y1 - crop.Y0,
                            .OriginX = -(pixels.X + crop.X0),
                            .OriginY = -(pixels.Y + crop.Y0)};
        image.Rgba.resize(static_cast<std::size_t>(image.Width) * image.Height * 4);
        std::uint8_t* out = image.Rgba.data();
        for (int y = crop.Y0; y < crop.Y1; ++y) {
            for (int x = crop.X0; x < crop.X1; ++x, out += 4) {
                const std::uint32_t word = pixels.Words[static_cast<std::size_t>(y) * pixels.Width + x];
                const unsigned alpha = word >> 24;
                // Faint pixels inside the picture are cleared as well, not just those at its
                // edges. This also keeps an alpha of 0 away from the division below.
                if (alpha <= FringeAlpha) {
                    out[0] = out[1] = out[2] = out[3] = 0;
                    continue;
                }
                // Divides by alpha, rounding to the nearest: a channel of 64 at alpha 128 gives
                // (64 * 255 + 64) / 128 = 128. The cap holds a channel that is larger than its
                // alpha at 255.
                const auto straight = [alpha](unsigned channel) {
                    return static_cast<std::uint8_t>(std::min(255u, (channel * 255 + alpha / 2) / alpha));
                };
                out[0] = straight((word >> 16) & 255);
                out[1] = straight((word >> 8) & 255);
                out[2] = straight(word & 255);
                out[3] = static_cast<std::uint8_t>(alpha);
            }
        }
        return image;
    }

    // Not a copy: the request has to outlive the drawing.
    const RenderRequest& _request;
    Handle _handle;
    std::string _layerId;
    RsvgRectangle _viewBox{};
};

}  // namespace

RenderedImage RenderSvg(const RenderRequest& request) {
    // Written as a negation so that NaN, for which every comparison is false, is refused too.
    if (!(request.Scale > 0)) throw Engine::Error("{}: the scale must be above 0, not {}", request.File, request.Scale);
    return Drawing(request).Render();
}

Engine::Bytes EncodePng(const RenderedImage& image) {
    Engine::Bytes png;
    // Has no captures, so that it converts to the plain function pointer that stb takes; the
    // target comes in through `context`. It appends, because the data may arrive in several
    // pieces.
    const auto append = [](void* context, void* data, int size) {
        static_cast<Engine::Bytes*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    if (!stbi_write_png_to_func(append, &png, image.Width, image.Height, 4, image.Rgba.data(), image.Width * 4)) {
        throw Engine::Error("a PNG of {}×{} pixels cannot be written", image.Width, image.Height);
    }
    return png;
}

// A scan over the text that tracks nesting rather than a full XML parse. `depth` counts the open
// elements, so the children of the root are met at depth 1. In <svg><g id="a"><g
// id="b"/></g></svg> the root raises it to 1, "a" is taken, and "b" is met at 2 and passed over.
// Ids are returned as written, with entities left undecoded.
std::vector<std::string> TopLevelGroupIds(std::string_view svg) {
    std::vector<std::string> ids;
    int depth = 0;
    std::size_t at = 0;
    while ((at = svg.find('<', at)) != std::string_view::npos) {
        const std::string_view rest = svg.substr(at);
        // Moves `at` behind the next `end`, or to the end of the text when there is none, which
        // ends the loop.
        const auto skipPast = [&](std::string_view end) {
            const std::size_t found = svg.find(end, at);
            at = found == std::string_view::npos ? svg.size() : found + end.size();
        };
        if (rest.starts_with("<!--")) {
            skipPast("-->");
        } else if (rest.starts_with("<![CDATA[")) {
            skipPast("]]>");
        } else if (rest.starts_with("<?") || rest.starts_with("<!")) {
            skipPast(">");
        } else if (rest.starts_with("</")) {
            --depth;
            skipPast(">");
        } else {
            // A start tag: attribute values may hold '>', so quotes are followed.
            std::size_t end = at + 1;
            char quote = 0;
            while (end < svg.size() && (quote || svg[end] != '>')) {
                if (quote && svg[end] == quote) {
                    quote = 0;
                } else if (!quote && (svg[end] == '"' || svg[end] == '\'')) {
                    quote = svg[end];
                }
                ++end;
            }
            const std::string_view tag = svg.substr(at, end - at);
            // A self-closing tag opens nothing, so it must leave the depth as it is.
            const bool closes = tag.ends_with('/');
            const std::size_t nameEnd = tag.find_first_of(" \t\r\n/", 1);
            const std::string_view name =
                tag.substr(1, nameEnd == std::string_view::npos ? tag.size() - 1 : nameEnd - 1);
            if (depth == 1 && name == "g") {
                // Looks for "id" as an attribute name of its own. The whitespace test turns down
                // the "id" inside "width" or "data-id", and the test for a quote turns down longer
                // names such as "idx". `key - 1` is valid because the tag starts with '<'.
                for (std::size_t key = tag.find("id"); key != std::string_view::npos; key = tag.find("id", key + 2)) {
                    const char before = tag[key - 1];
                    if (before != ' ' && before != '\t' && before != '\n' && before != '\r') continue;
                    std::size_t value = key + 2;
                    while (value < tag.size() && (tag[value] == ' ' || tag[value] == '=')) ++value;
                    if (value >= tag.size() || (tag[value] != '"' && tag[value] != '\'')) continue;
                    const std::size_t close = tag.find(tag[value], value + 1);
                    if (close == std::string_view::npos) break;
                    ids.emplace_back(tag.substr(value + 1, close - value - 1));
                    break;
                }
            }
            if (!closes) ++depth;
            at = end + 1;
        }
    }
    return ids;
}

}  // namespace Bake
