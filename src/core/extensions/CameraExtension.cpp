#include "core/extensions/CameraExtension.h"

#include <cmath>

#include "core/extensions/Receivers.h"

namespace Core {

std::shared_ptr<PixelTexture> CameraExtension::CaptureCamera(Camera& camera, int captureWidth, int captureHeight,
                                                             bool isTransparent) {
    return Detail::Live(camera).Capture({captureWidth, captureHeight}, isTransparent);
}

std::shared_ptr<PixelTexture> CameraExtension::CaptureCamera(Camera& camera, bool isTransparent) {
    return Detail::Live(camera).Capture(isTransparent);
}

bool CameraExtension::BoxInView(const Camera& camera, Vec3 center, Vec3 size) {
    const Vec3 offset = glm::abs(center - Detail::TransformOf(camera).Position()) - size / 2.0f;
    const float halfHeight = camera.OrthographicSize();
    return offset.x <= halfHeight * camera.Aspect() && offset.y <= halfHeight && offset.z <= camera.FarClip();
}

bool CameraExtension::ObjIsView(const Camera& camera, const Collider2D& collider) {
    const Rect box = Detail::Live(collider).Bounds();
    // A flat outline lies at its object's depth.
    const float z = Detail::TransformOf(collider).Position().z;
    return BoxInView(camera, Vec3(box.Center(), z), Vec3(box.Size(), 0));
}

bool CameraExtension::ObjIsView(const Camera& camera, const Collider& collider) {
    const Bounds3D box = Detail::Live(collider).Bounds();
    return BoxInView(camera, (box.Min + box.Max) / 2.0f, box.Max - box.Min);
}

std::array<Vec3, 8> CameraExtension::GetOrthographicCameraVertices(const Camera& camera) {
    const Transform& transform = Detail::TransformOf(camera);
    const Quat rotation = transform.Rotation();
    const Vec3 p = transform.Position();
    const float h = camera.OrthographicSize();
    const Vec3 up = h * (rotation * Vec3(0, 1, 0));
    const Vec3 right = h * camera.Aspect() * (rotation * Vec3(1, 0, 0));
    const Vec3 near = p + (rotation * Vec3(0, 0, 1)) * camera.NearClip();
    return {p + up - right, p + up + right,   p - up - right,      p - up + right,
            near,           near + 2.0f * up, near - 2.0f * right, near + 2.0f * up - 2.0f * right};
}

}  // namespace Core
