/*
 * A capture is synchronous: the camera is drawn and the callback has returned before
 * CaptureWithCamera does. Both gallery saves end in SaveToGallery, which encodes, saves and then
 * scans; the unnamed one only supplies DateName as the name.
 */
#include "core/extensions/ScreenshotHelper.h"

#include <chrono>
#include <ctime>

#include "core/extensions/CameraExtension.h"
#include "engine/base/Service.h"
#include "engine/base/Time.h"
#include "engine/services/Gallery.h"

namespace Core {

void ScreenshotHelper::CaptureWithCamera(Camera& captureCamera, Captured onCaptured, int captureWidth,
                                         int captureHeight) {
    iCaptureWithCamera(captureCamera, onCaptured, captureWidth, captureHeight);
}

void ScreenshotHelper::iCaptureWithCamera(Camera& captureCamera, const Captured& onCaptured, int captureWidth,
                                          int captureHeight) {
    std::shared_ptr<PixelTexture> picture =
        CameraExtension::CaptureCamera(captureCamera, captureWidth, captureHeight, false);
    // An empty callback is allowed, though the picture is still drawn. Otherwise this function's
    // ownership moves to the callback, and no reference is kept here.
    if (onCaptured) onCaptured(std::move(picture));
}

std::string ScreenshotHelper::DateName() {
    const std::time_t now = std::chrono::system_clock::to_time_t(Time::Calendar());
    std::tm local{};
    localtime_r(&now, &local);
    // A four-digit year gives 8 + 1 + 6 = 15 characters plus the terminator, which fits.
    char name[32];
    const std::size_t length = std::strftime(name, sizeof name, "%Y%m%d_%H%M%S", &local);
    return std::string(name, length);
}

Path ScreenshotHelper::SaveImageToGallery(const PixelTexture& image) {
    return SaveToGallery(image, DateName());
}

Path ScreenshotHelper::SaveToGallery(const PixelTexture& image, std::string_view fileName) {
    const Bytes png = image.EncodePng();
    Gallery& gallery = Service<Gallery>();
    const Path file = gallery.Save(std::string(fileName) + ".png", png);
    gallery.Scan(file);
    return file;
}

}  // namespace Core
