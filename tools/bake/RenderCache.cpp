#include "bake/RenderCache.h"

#include <atomic>

#include <librsvg/rsvg.h>
#include <unistd.h>

#include "bake/Hash.h"
#include "engine/base/Json.h"

namespace Bake {

namespace {

/// Raise it when the same drawing would render differently.
constexpr std::string_view RenderVersion = "1";

/// The bytes reach their place whole or not at all, whoever else writes the same entry meanwhile.
void Publish(const Engine::Path& file, std::string_view content) {
    static std::atomic<unsigned> counter = 0;
    const Engine::Path temporary = file.string() + ".tmp" + std::to_string(getpid()) + "." + std::to_string(counter++);
    try {
        Engine::Files::Write(temporary, content);
        std::filesystem::rename(temporary, file);
    } catch (const std::exception&) {
        // A cache that cannot be written only costs time.
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
    }
}

}  // namespace

std::string RenderCache::KeyOf(std::string_view svg, std::string_view css, std::string_view layer, double scale) {
    return Hash()
        .Add(RenderVersion)
        .Add(LIBRSVG_VERSION)
        .Add(std::to_string(FringeAlpha))
        .Add(svg)
        .Add(css)
        .Add(layer)
        .Add(Engine::Json(scale).dump())
        .Hex();
}

RenderCache::Entry RenderCache::Render(const RenderRequest& request, bool& rendered) const {
    rendered = false;
    Engine::Path png, about;
    if (!_folder.empty()) {
        const std::string key = KeyOf(request.Svg, request.Css, request.Layer, request.Scale);
        png = _folder / key.substr(0, 2) / (key + ".png");
        about = _folder / key.substr(0, 2) / (key + ".json");
        std::error_code failure;
        if (std::filesystem::is_regular_file(png, failure) && std::filesystem::is_regular_file(about, failure)) {
            try {
                const Engine::Json json = Engine::Json::parse(Engine::Files::Read(about));
                return {.Png = Engine::Files::Read(png),
                        .Width = json.at("width").get<int>(),
                        .Height = json.at("height").get<int>(),
                        .OriginX = json.at("originX").get<int>(),
                        .OriginY = json.at("originY").get<int>()};
            } catch (const std::exception&) {
                // A damaged entry is rendered again.
            }
        }
    }
    const RenderedImage image = RenderSvg(request);
    rendered = true;
    Entry entry{.Png = EncodePng(image),
                .Width = image.Width,
                .Height = image.Height,
                .OriginX = image.OriginX,
                .OriginY = image.OriginY};
    if (!_folder.empty()) {
        // The picture first: the description's presence says that both are there.
        Publish(png, entry.Png);
        const Engine::Json json = {
            {"width", entry.Width}, {"height", entry.Height}, {"originX", entry.OriginX}, {"originY", entry.OriginY}};
        Publish(about, json.dump());
    }
    return entry;
}

}  // namespace Bake
