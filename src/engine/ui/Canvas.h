/// The root of a UI tree: it sizes its rectangle to the screen, lays its tree out, and draws its graphics in
/// hierarchy order (later siblings on top), batched by material and texture.
///
/// An overlay canvas is drawn after every camera, over everything; a camera canvas is drawn by its camera, after
/// that camera's scene. Either way the tree is in screen pixels: the canvas's rectangle covers the screen, scaled by
/// the `CanvasScaler` on the same object. Canvases below another canvas are part of it.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Reflect.h"
#include "engine/scene/Component.h"

namespace Engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas final : public Component {
public:
    static void Reflect(TypeBuilder<Canvas>& type);

    RenderMode GetRenderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode) { _renderMode = mode; }
    /// The camera that draws a camera canvas. Without one it is drawn as an overlay.
    const Ref<Camera>& WorldCamera() const { return _worldCamera; }
    void SetWorldCamera(Ref<Camera> camera) { _worldCamera = std::move(camera); }
    /// Higher orders are drawn later, over lower ones, and take pointer events first.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// Screen pixels per canvas unit.
    float ScaleFactor() const;
    RectTransform& Rect() const;
    /// False for a canvas below another one.
    bool IsRoot() const;

    /// The root canvases that are active and enabled, from the bottom of the drawing order to the top.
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

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Camera> _worldCamera;
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    int _sortingOrder = 0;
};

}  // namespace Engine
