/// Rendered drawings kept by the digest of what they were drawn from: output folders share them, and a drawing
/// is rendered again only when it, its stylesheet, its scale or the renderer changes. Several threads and
/// processes may use one folder at once.
#pragma once

#include <string>
#include <string_view>

#include "bake/SvgRender.h"
#include "engine/base/Files.h"

namespace Bake {

class RenderCache {
public:
    struct Entry {
        Engine::Bytes Png;
        int Width = 0;
        int Height = 0;
        /// As in `RenderedImage`.
        int OriginX = 0;
        int OriginY = 0;
    };

    /// An empty folder keeps nothing.
    explicit RenderCache(Engine::Path folder) : _folder(std::move(folder)) {}

    static std::string KeyOf(std::string_view svg, std::string_view css, std::string_view layer, double scale);

    /// `rendered` is set when the drawing had to be rendered. Throws as `RenderSvg` does.
    Entry Render(const RenderRequest& request, bool& rendered) const;

private:
    Engine::Path _folder;
};

}  // namespace Bake
