/// The root of a UI tree: it sizes its rectangle to the screen, lays its tree out, and draws its graphics in
/// hierarchy order (later siblings on top), batched by material and texture.
///
/// An overlay canvas is drawn in the screen pass, after every camera, over everything; canvases there sort by the
/// renderer's sorting layer and order. A camera canvas is drawn by its camera alone (which must see the canvas's
/// layer), on a plane `PlaneDistance` in front of it, and sorts with that camera's scene. Either way the tree is in
/// screen pixels: the canvas's rectangle covers the screen, scaled by the `CanvasScaler` on the same object.
/// Canvases below another canvas are part of it.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Reflect.h"
#include "engine/graphics/Renderer.h"

namespace Engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas final : public Renderer {
public:
    static void Reflect(TypeBuilder<Canvas>& type);

    RenderMode GetRenderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode) { _renderMode = mode; }
    /// The camera that draws a camera canvas. Without one it is drawn as an overlay.
    const Ref<Camera>& WorldCamera() const { return _worldCamera; }
    void SetWorldCamera(Ref<Camera> camera) { _worldCamera = std::move(camera); }
    /// World units in front of the camera, for a camera canvas.
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance) { _planeDistance = distance; }

    /// Screen pixels per canvas unit.
    float ScaleFactor() const;
    RectTransform& Rect() const;
    /// False for a canvas below another one.
    bool IsRoot() const;

    /// The root canvases that are active and enabled, from the bottom of the drawing order to the top: camera
    /// canvases, then overlays, each by sorting layer and order. Higher ones take pointer events first.
    static std::vector<Canvas*> ActiveCanvases();

    /// The drawable size in pixels.
    static Vec2 ScreenSize();
    /// The part of the screen that no notch or rounded corner covers, in pixels from the bottom-left. The whole
    /// screen unless set.
    static Engine::Rect SafeArea();
    /// `std::nullopt` goes back to the whole screen.
    static void SetSafeArea(std::optional<Engine::Rect> area);

    /// Lays every canvas out now, as the frame's layout phase would: for code that measures what it just built.
    static void ForceUpdateCanvases();

    /// Sizes the rectangle to the screen and lays the tree out. The layout phase calls it.
    void UpdateLayout();

    void Submit(DrawList& list, const RenderView& view) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    std::shared_ptr<Material> DefaultMaterial() const override;

private:
    /// A camera canvas whose camera is there.
    const Camera* DrawingCamera() const;

    Ref<Camera> _worldCamera;
    /// What this frame's drawing refers to, kept alive until the next.
    std::vector<std::shared_ptr<const Asset>> _inUse;
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    float _planeDistance = 1;
};

}  // namespace Engine
