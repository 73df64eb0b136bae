/// Fits a panel into the screen's safe area and keeps the banner's edge free: it follows the banner height that
/// the ads publish, and lets chosen children reach back over the margins (`Views` on the side away from the banner,
/// `Fulls` on every side). On a panel's root object, which must have a `RectTransform`.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Reflect.h"
#include "engine/scene/Component.h"

namespace Engine {
class Canvas;
class RectTransform;
}  // namespace Engine

namespace SDK {

class PanelSizeFitter final : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<PanelSizeFitter>& type);

    /// What the last layout worked out: the safe rectangle's anchors as fractions of the screen, and the offsets
    /// that lead from its corners back to the canvas's, in canvas units.
    Engine::Vec2 AnchorMin() const { return _anchorMin; }
    Engine::Vec2 AnchorMax() const { return _anchorMax; }
    Engine::Vec2 OffsetMin() const { return _offsetMin; }
    Engine::Vec2 OffsetMax() const { return _offsetMax; }
    /// The margins kept free, in canvas units: at the lower and left edges, and at the upper and right ones.
    Engine::Vec2 AddPixel() const { return _addPixel; }
    Engine::Vec2 SubPixel() const { return _subPixel; }

protected:
    /// Lays the panel out one frame later, and again at every change of the banner's height.
    void Start() override;

private:
    Engine::Task<> FitWhenReady();
    void Initialize();
    void OnBannerChanged(float fraction);
    void ApplySafeArea();
    /// Widens the element by a whole screen in its long direction when it shows a sprite whose shape it keeps, so
    /// that the picture covers the screen.
    Engine::Vec2 Widening(const Engine::RectTransform& element) const;
    void FitFull(Engine::RectTransform& element) const;
    void FitBannerAware(Engine::RectTransform& element) const;

    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Vec2 _addPixel{0};
    Engine::Vec2 _subPixel{0};
    Engine::Vec2 _anchorMin{0};
    Engine::Vec2 _anchorMax{1};
    Engine::Vec2 _offsetMin{0};
    Engine::Vec2 _offsetMax{0};
    Engine::Ref<Engine::RectTransform> _canvasRectTransform;
    Engine::Ref<Engine::RectTransform> _panelsRectTransform;
    std::vector<Engine::Ref<Engine::RectTransform>> _views;
    std::vector<Engine::Ref<Engine::RectTransform>> _fulls;
};

}  // namespace SDK
