/*
 * Each function returns the reference it was given, so calls can be chained. The gallery saves go
 * through ScreenshotHelper and drop the path it returns, while SaveToLocal encodes the picture and
 * writes the file itself.
 */
#include "core/extensions/OthersExtension.h"

#include <string>

#include "core/Message.h"
#include "core/extensions/Receivers.h"
#include "core/extensions/ScreenshotHelper.h"
#include "engine/base/Environment.h"
#include "engine/base/Error.h"
#include "engine/base/Service.h"
#include "engine/services/FileSystem.h"

namespace Core {

SpriteRenderer& OthersExtension::Alpha(SpriteRenderer& renderer, float alpha) {
    // Live throws for a destroyed renderer before its colour is read.
    Detail::Live(renderer).SetColor(renderer.GetColor().WithAlpha(alpha));
    return renderer;
}

PixelTexture& OthersExtension::SaveToGallery(PixelTexture& texture) {
    ScreenshotHelper::SaveImageToGallery(texture);
    return texture;
}

PixelTexture& OthersExtension::SaveToGallery(PixelTexture& texture, std::string_view saveName) {
    ScreenshotHelper::SaveToGallery(texture, saveName);
    return texture;
}

PixelTexture& OthersExtension::SaveToLocal(PixelTexture& texture, const Path& savePath) {
    const Bytes png = texture.EncodePng();
    Path file = savePath;
    if (file.empty()) {
        const Path folder = Service<Environment>().DataDir;
        MESSAGE_LOG("存储路径为空,保存到默认路径:" + folder.string());
        file = folder / (ScreenshotHelper::DateName() + ".png");
    }
    // "shot.png" has an empty parent path and throws here, before anything is written;
    // "./shot.png" has the parent "." and passes.
    if (!file.has_parent_path()) throw Error("cannot save the picture {}: the path names no folder", file.string());
    FileSystem::Disk()->Replace(file, png);
    return texture;
}

}  // namespace Core
