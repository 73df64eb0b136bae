/// A sprite renderer's alpha, and pictures saved into the gallery or to a file of the game's choosing.
#pragma once

#include <string_view>

#include "core/Core.h"
#include "engine/base/Files.h"
#include "engine/graphics/PixelTexture.h"
#include "engine/graphics/SpriteRenderer.h"

namespace Core {

struct OthersExtension {
    /// Keeps the colour and sets its alpha.
    static SpriteRenderer& Alpha(SpriteRenderer& renderer, float alpha);

    /// As `ScreenshotHelper::SaveImageToGallery`.
    static PixelTexture& SaveToGallery(PixelTexture& texture);
    /// The same under the name `<saveName>.png`.
    static PixelTexture& SaveToGallery(PixelTexture& texture, std::string_view saveName);

    /// Writes the picture as a PNG file at `savePath`, making its folder; it is not shown in the gallery. An empty
    /// path says so in the log and saves into the data folder under the local date and time. A path without a
    /// folder throws.
    static PixelTexture& SaveToLocal(PixelTexture& texture, const Path& savePath);
};

}  // namespace Core
