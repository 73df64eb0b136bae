/// Draws SVG pictures into tightly cropped images with straight alpha, and writes those as PNG.
///
/// Pixels lie on a grid anchored at the drawing's origin (user-space (0, 0)): at `Scale` pixels per SVG unit,
/// pixel column i covers x from i / Scale to (i + 1) / Scale. So a layer cropped out of a drawing knows, to the
/// pixel, where it was drawn.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Files.h"

namespace Bake {

/// Alpha at or below this (of 255) counts as nothing: such pixels are cleared, and cropped off at the edges.
inline constexpr std::uint8_t FringeAlpha = 2;

struct RenderRequest {
    std::string_view Svg;
    /// Laid over the drawing's own styles; rules need !important to beat a style attribute.
    std::string_view Css;
    /// The id of the element to draw alone, in place; empty for the whole drawing.
    std::string Layer;
    /// Pixels per SVG unit.
    double Scale = 1;
    /// Named in messages.
    std::string File;
};

struct RenderedImage {
    int Width = 0;
    int Height = 0;
    /// Straight RGBA, the top row first.
    std::vector<std::uint8_t> Rgba;
    /// The pixel at which the drawing's origin lies, counted from the image's top-left pixel (may lie outside).
    int OriginX = 0;
    int OriginY = 0;
};

/// Renders only within the drawing's viewBox, and only as much of it as the picture covers. Throws for a drawing
/// that cannot be read, an unknown layer or one that draws nothing.
RenderedImage RenderSvg(const RenderRequest& request);

/// Deterministic: the same image gives the same bytes.
Engine::Bytes EncodePng(const RenderedImage& image);

/// The ids of the <g> elements directly inside the root <svg>, in document order.
std::vector<std::string> TopLevelGroupIds(std::string_view svg);

}  // namespace Bake
