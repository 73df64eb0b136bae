/*
 * Turns a camera's settings and its object's transform into matrices, pixel rectangles and point
 * conversions, and hands drawing to the `Graphics` service. Enabling adds the camera to that
 * service's list, which `Main` searches; disabling or destroying takes it out. Sizes flow from the
 * target through `PixelRect` and `Aspect` into the projection, and `View` gathers the result. It
 * is built anew on each call, so a changed field or target shows in the next conversion.
 */
#include "engine/graphics/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/Service.h"
#include "engine/base/TypeBuilder.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

// The strings are the keys by which `ReadFields` sets these members, so renaming one breaks data
// that uses it. `_slot` stays out because it is this camera's own place in the list, which a clone
// must not take over.
void Camera::Reflect(TypeBuilder<Camera>& type) {
    type.Base<Component>()
        .Field("projection", &Camera::_projection)
        .Field("fieldOfView", &Camera::_fieldOfView)
        .Field("orthographicSize", &Camera::_orthographicSize)
        .Field("nearClip", &Camera::_nearClip)
        .Field("farClip", &Camera::_farClip)
        .Field("clearFlags", &Camera::_clearFlags)
        .Field("backgroundColor", &Camera::_backgroundColor)
        .Field("cullingMask", &Camera::_cullingMask)
        .Field("depth", &Camera::_depth)
        .Field("targetTexture", &Camera::_target)
        .Field("viewportRect", &Camera::_viewportRect);
}

Camera::~Camera() {
    if (Graphics* graphics = _slot ? FindService<Graphics>() : nullptr) graphics->Remove(*this);
}

Camera* Camera::Main() {
    Graphics* graphics = FindService<Graphics>();
    if (!graphics) return nullptr;
    Camera* first = nullptr;
    for (Camera* camera : graphics->Cameras()) {
        // The tag wins at once, even for a camera that draws into a texture; only the fallback
        // requires the screen as target.
        if (camera->GetObject().Tag() == "MainCamera") return camera;
        if (!first && !camera->_target) first = camera;
    }
    return first;
}

void Camera::OnEnable() {
    Service<Graphics>().Add(*this);
}

void Camera::OnDisable() {
    if (Graphics* graphics = FindService<Graphics>()) graphics->Remove(*this);
}

Vec2i Camera::TargetSize() const {
    return _target ? _target->Size() : ScreenSize();
}

Rect Camera::PixelRect() const {
    const Vec2 size(TargetSize());
    const Rect whole{0, 0, 1, 1};
    // Cuts off whatever lies outside the target: {0.5, 0, 1, 1} becomes {0.5, 0, 0.5, 1}, which on
    // 720×1280 gives {360, 0, 360, 1280}.
    const Rect part = whole.Intersection(_viewportRect);
    return {part.x * size.x, part.y * size.y, part.width * size.x, part.height * size.y};
}

float Camera::Aspect() const {
    const Rect rect = PixelRect();
    return rect.height > 0 ? rect.width / rect.height : 1;
}

Mat4 Camera::ViewMatrix() const {
    const Transform& transform = GetTransform();
    // The world as the camera sees it, scale left out, with its +z (where it looks) turned into GL's -z.
    const Mat4 placement = glm::translate(Mat4(1), transform.Position()) * glm::mat4_cast(transform.Rotation());
    // The flip must come after the inverse, in camera space. For an unrotated camera at z = -10
    // the world's origin lands at +10, then at -10, in front of a GL camera.
    return glm::scale(Mat4(1), Vec3(1, 1, -1)) * glm::inverse(placement);
}

Mat4 Camera::ProjectionMatrix() const {
    const float aspect = Aspect();
    if (_projection == Projection::Orthographic) {
        // Size 5 at aspect 0.5625 spans -5 to 5 vertically and -2.8125 to 2.8125 horizontally.
        const float h = _orthographicSize;
        return glm::ortho(-h * aspect, h * aspect, -h, h, _nearClip, _farClip);
    }
    return glm::perspective(glm::radians(_fieldOfView), aspect, _nearClip, _farClip);
}

RenderView Camera::View() const {
    RenderView view;
    view.Camera = this;
    view.View = ViewMatrix();
    view.Projection = ProjectionMatrix();
    view.Eye = GetTransform().Position();
    view.Forward = glm::normalize(GetTransform().Rotation() * Vec3(0, 0, 1));
    view.IsPerspective = _projection == Projection::Perspective;
    view.Layers = _cullingMask;
    view.PixelRect = PixelRect();
    view.Finish();
    return view;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const RenderView view = View();
    const Vec4 clip = view.ViewProjection * Vec4(world, 1);
    // In perspective, w is 0 in the plane through the camera, where dividing would give
    // infinities. Behind it w is negative and mirrors x and y, so check z before using them.
    const Vec2 ndc = clip.w != 0 ? Vec2(clip) / clip.w : Vec2(clip);
    return {ndc * 0.5f + 0.5f, view.Depth(world)};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 viewport = WorldToViewportPoint(world);
    const Rect rect = PixelRect();
    return {rect.x + viewport.x * rect.width, rect.y + viewport.y * rect.height, viewport.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const RenderView view = View();
    const Mat4 inverse = glm::inverse(view.ViewProjection);
    const Vec2 ndc = Vec2(viewport) * 2.0f - 1.0f;
    const auto unproject = [&inverse](Vec2 xy, float z) {
        const Vec4 point = inverse * Vec4(xy, z, 1);
        return Vec3(point) / point.w;
    };
    const Vec3 near = unproject(ndc, -1), far = unproject(ndc, 1);
    const float nearDepth = view.Depth(near), farDepth = view.Depth(far);
    if (farDepth == nearDepth) return near;
    // Depth grows evenly along this world-space line, unlike clip-space z, so a plain ratio
    // suffices. With planes at 0.3 and 1000, z = 10 gives 9.7 / 999.7 of the way; a z outside the
    // planes extrapolates.
    return near + (far - near) * ((viewport.z - nearDepth) / (farDepth - nearDepth));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Rect rect = PixelRect();
    // An empty rectangle yields 0 instead of a division by zero.
    const Vec2 viewport{rect.width > 0 ? (screen.x - rect.x) / rect.width : 0,
                        rect.height > 0 ? (screen.y - rect.y) / rect.height : 0};
    return ViewportToWorldPoint({viewport, screen.z});
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const float nearDistance = _nearClip;
    const Vec3 near = ScreenToWorldPoint({screen, nearDistance});
    // One unit deeper along the view, so the two points differ in either projection. Off the
    // centre of a perspective view they lie more than one unit apart, hence the normalizing.
    const Vec3 far = ScreenToWorldPoint({screen, nearDistance + 1});
    return {near, glm::normalize(far - near)};
}

std::optional<Vec3> Camera::ScreenToPlane(Vec2 screen, float planeZ) const {
    const Ray ray = ScreenPointToRay(screen);
    if (std::abs(ray.Direction.z) < 1e-6f) return std::nullopt;
    const float distance = (planeZ - ray.Origin.z) / ray.Direction.z;
    // Measured from the near plane, so a plane between the camera and its near plane counts as
    // behind.
    if (distance < 0) return std::nullopt;
    return ray.At(distance);
}

void Camera::Render() {
    Service<Graphics>().Render(*this);
}

std::shared_ptr<PixelTexture> Camera::Capture(Vec2i size, bool transparent) {
    auto target = std::make_shared<RenderTexture>(size.x, size.y, false);
    target->SetName("Capture");
    // The swap comes before rendering because `TargetSize`, and with it the aspect, follows
    // `_target`. Both ways out put the old target back.
    std::shared_ptr<RenderTexture> own = std::exchange(_target, target);
    try {
        Render();
    } catch (...) {
        _target = std::move(own);
        throw;
    }
    _target = std::move(own);
    return target->ReadBack(transparent ? TextureFormat::Rgba8 : TextureFormat::Rgb8);
}

std::shared_ptr<PixelTexture> Camera::Capture(bool transparent) {
    // Only this branch uses a temporary texture; below, the camera's own target is drawn over.
    if (!_target) return Capture(ScreenSize(), transparent);
    Render();
    return _target->ReadBack(transparent ? TextureFormat::Rgba8 : TextureFormat::Rgb8);
}

}  // namespace Engine
