/// Photos: a camera's picture handed to a callback, and pictures saved into the device's gallery, where the
/// gallery's apps find them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/Core.h"
#include "engine/base/Files.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/PixelTexture.h"

namespace Core {

struct ScreenshotHelper {
    using Captured = std::function<void(std::shared_ptr<PixelTexture>)>;

    /// Draws the camera once into a new opaque texture of that size and hands it to `onCaptured`. Needs an open
    /// display.
    static void CaptureWithCamera(Camera& captureCamera, Captured onCaptured = {}, int captureWidth = 1080,
                                  int captureHeight = 1920);

    /// Saves the picture as a PNG file into the gallery, named after the local date and time
    /// ("20240601_103000.png": two saves within one second share the name, and the second replaces the first), and
    /// asks the media scanner to index it. Gives the file's path.
    static Path SaveImageToGallery(const PixelTexture& image);

    /// The local date and time of the engine's clock as pictures are named: "yyyyMMdd_HHmmss".
    static std::string DateName();

    /// Saves the picture as `<fileName>.png` into the gallery and has it indexed.
    static Path SaveToGallery(const PixelTexture& image, std::string_view fileName);

private:
    static void iCaptureWithCamera(Camera& captureCamera, const Captured& onCaptured, int captureWidth,
                                   int captureHeight);
};

}  // namespace Core
