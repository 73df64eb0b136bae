/// Pictures of what a camera sees, and tests of what lies in an orthographic camera's view.
#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "core/Core.h"
#include "engine/base/Math.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/PixelTexture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"

namespace Core {

namespace Detail {

/// The eight corners of the box of centre `c` and extents (half sizes) `e`, by the signs of their offsets on
/// (x, y, z): (+,+,+), (+,−,+), (−,+,+), (−,−,+), then the same four with −z.
inline std::array<Vec3, 8> BoxCorners(Vec3 c, Vec3 e) {
    std::array<Vec3, 8> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec3 sign(i & 2 ? -1 : 1, i & 1 ? -1 : 1, i & 4 ? -1 : 1);
        corners[i] = c + sign * e;
    }
    return corners;
}

}  // namespace Detail

struct CameraExtension {
    /// Draws the camera once into a new readable texture of that size: straight RGBA when `isTransparent`, with
    /// clean edges where the camera's background is clear, else opaque RGB. The camera keeps its own target. Needs
    /// an open display.
    static std::shared_ptr<PixelTexture> CaptureCamera(Camera& camera, int captureWidth, int captureHeight,
                                                       bool isTransparent = false);
    /// The same at the size of the camera's own target, which it draws into and keeps, or of the screen.
    static std::shared_ptr<PixelTexture> CaptureCamera(Camera& camera, bool isTransparent = false);

    /// Whether the collider's bounding box overlaps the box that an orthographic camera sees: its view rectangle,
    /// and from its position to the far plane either way along z. The camera's rotation and near plane take no
    /// part; each side counts as inside.
    static bool ObjIsView(const Camera& camera, const Collider2D& collider);
    static bool ObjIsView(const Camera& camera, const Collider& collider);

    /// With p the camera's position, U its up and W its right direction scaled to half the view's height and width:
    /// p + U − W, p + U + W, p − U − W, p − U + W (the view rectangle's corners in the camera's plane), the centre c
    /// of the near plane, then c + 2U, c − 2W and c + 2U − 2W.
    static std::array<Vec3, 8> GetOrthographicCameraVertices(const Camera& camera);

private:
    static bool BoxInView(const Camera& camera, Vec3 center, Vec3 size);
};

}  // namespace Core
