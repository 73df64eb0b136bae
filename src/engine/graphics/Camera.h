/// A view of the world drawn into the screen or into a render texture. The camera looks along its object's +z with
/// its +y up, so with no rotation it sees the x-y plane as the screen shows it: x to the right, y up.
#pragma once

#include <memory>
#include <optional>

#include "engine/base/Math.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/RenderView.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace Engine {

enum class Projection { Perspective, Orthographic };
/// What is cleared before drawing: colour and depth, depth alone, or nothing.
enum class ClearFlags { Color, Depth, Nothing };

struct Ray {
    Vec3 Origin{0};
    /// Unit length.
    Vec3 Direction{0, 0, 1};

    Vec3 At(float distance) const { return Origin + Direction * distance; }
};

class Camera final : public Component {
public:
    static void Reflect(TypeBuilder<Camera>& type);
    ~Camera() override;

    /// The enabled camera tagged "MainCamera", else the first enabled one that draws to the screen; null if none.
    static Camera* Main();

    Projection GetProjection() const { return _projection; }
    void SetProjection(Projection projection) { _projection = projection; }
    bool IsOrthographic() const { return _projection == Projection::Orthographic; }
    /// Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    /// Half the height of the view, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    /// Distances from the camera along its view. An orthographic camera may have a negative near plane.
    float NearClip() const { return _nearClip; }
    void SetNearClip(float distance) { _nearClip = distance; }
    float FarClip() const { return _farClip; }
    void SetFarClip(float distance) { _farClip = distance; }

    ClearFlags GetClearFlags() const { return _clearFlags; }
    void SetClearFlags(ClearFlags flags) { _clearFlags = flags; }
    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }
    /// The layers of the objects that it draws.
    LayerMask CullingMask() const { return _cullingMask; }
    void SetCullingMask(LayerMask mask) { _cullingMask = mask; }
    /// Cameras draw in ascending depth; equal depths in the order of their enabling.
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }

    /// Null draws to the screen.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return _target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { _target = std::move(target); }
    /// The part of the target drawn into, as fractions of it.
    const Rect& ViewportRect() const { return _viewportRect; }
    void SetViewportRect(Rect rect) { _viewportRect = rect; }

    /// The target's size in pixels: the render texture's, or the screen's.
    Vec2i TargetSize() const;
    /// The part drawn into, in the target's pixels.
    Rect PixelRect() const;
    /// Width over height of the pixel rect.
    float Aspect() const;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    /// Everything a renderer needs to draw for this camera.
    RenderView View() const;

    /// Screen points are pixels of the target from its bottom-left corner; their z is the distance in front of the
    /// camera along its view, in world units.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// Viewport points run from (0, 0) to (1, 1) across the pixel rect; z as for screen points.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    /// From the near plane through the screen point.
    Ray ScreenPointToRay(Vec2 screen) const;
    /// Where the ray through the screen point meets the plane z = `planeZ`; none when it runs along or away from it.
    std::optional<Vec3> ScreenToPlane(Vec2 screen, float planeZ = 0) const;

    /// Draws this camera into its target now, active or not. Needs an open display.
    void Render();
    /// Draws it once into a new texture of that size and reads the picture back: Rgba8 when `transparent`, else
    /// Rgb8. The camera's own target is left as it was. Needs an open display.
    std::shared_ptr<PixelTexture> Capture(Vec2i size, bool transparent = false);
    /// The same at the size of its target, or of the screen.
    std::shared_ptr<PixelTexture> Capture(bool transparent = false);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Graphics;

    Projection _projection = Projection::Perspective;
    float _fieldOfView = 60;
    float _orthographicSize = 5;
    float _nearClip = 0.3f;
    float _farClip = 1000;
    ClearFlags _clearFlags = ClearFlags::Color;
    Color _backgroundColor = Color::Black();
    LayerMask _cullingMask = AllLayers;
    float _depth = 0;
    std::shared_ptr<RenderTexture> _target;
    Rect _viewportRect{0, 0, 1, 1};
    /// One more than its place in `Graphics`'s list; 0 while not in it.
    std::size_t _slot = 0;
};

}  // namespace Engine
