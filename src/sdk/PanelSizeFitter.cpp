/*
 * Turns the screen's safe area and the published banner height into anchors for the panel and
 * offsets for its chosen children. One frame after the start the panel and its canvas are found,
 * and then the banner value is followed; each value sets one margin and runs the whole layout
 * again. The layout stores its anchors and offsets first, because the fitting of the children
 * reads them.
 */
#include "sdk/PanelSizeFitter.h"

#include <algorithm>

#include "engine/async/Wait.h"
#include "engine/base/TypeBuilder.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "sdk/SDKManager.h"
#include "sdk/base/SDKSettings.h"
#include "sdk/reactive/UnRegisterExtension.h"

namespace SDK {

using Engine::Vec2;

void PanelSizeFitter::Reflect(Engine::TypeBuilder<PanelSizeFitter>& type) {
    type.Base<Engine::Component>()
        .Field("_canvas", &PanelSizeFitter::_canvas)
        .Field("_canvasRectTransform", &PanelSizeFitter::_canvasRectTransform)
        .Field("_panelsRectTransform", &PanelSizeFitter::_panelsRectTransform)
        .Field("views", &PanelSizeFitter::_views)
        .Field("fulls", &PanelSizeFitter::_fulls);
}

void PanelSizeFitter::Start() {
    Run(FitWhenReady());
}

Engine::Task<> PanelSizeFitter::FitWhenReady() {
    co_await Engine::NextFrame();
    Initialize();
    // Registering with the initial value gives the first layout without waiting for a change of
    // the banner. The registration ends with this object, so no later change calls into a
    // destroyed panel. The ads adapter must exist by now, or asking for the value throws.
    UnRegisterWhenSceneObjectDestroyed(
        SDKManager::OnLoadBannerView().RegisterWithInitValue({this, &PanelSizeFitter::OnBannerChanged}), *this);
}

void PanelSizeFitter::Initialize() {
    // A canvas set in the template is kept, but then its rect must be set there too: the rect is
    // only looked up together with the canvas, and without it the banner margin comes out as 0.
    if (!_canvas) {
        _canvas = GetObject().GetComponentInParent<Engine::Canvas>();
        if (_canvas) _canvasRectTransform = &_canvas->Rect();
    }
    if (!_panelsRectTransform) _panelsRectTransform = dynamic_cast<Engine::RectTransform*>(&GetTransform());
    if (_panelsRectTransform) {
        _panelsRectTransform->SetAnchors(Vec2(0), Vec2(1));
        _panelsRectTransform->SetOffsetMin(Vec2(0));
        _panelsRectTransform->SetOffsetMax(Vec2(0));
    }
}

// The fraction is a share of the canvas height: 0.1 on a canvas 1000 units high keeps 100 units
// free. A fraction of 0 gives the edge back.
void PanelSizeFitter::OnBannerChanged(float fraction) {
    const float height = _canvasRectTransform ? _canvasRectTransform->Size().y : 0;
    switch (SDKSettings::Instance().BannerViewPosition()) {
        case AdPosition::Bottom:
            _addPixel.y = height * fraction;
            break;
        case AdPosition::Top:
            _subPixel.y = height * fraction;
            break;
    }
    ApplySafeArea();
}

void PanelSizeFitter::ApplySafeArea() {
    const float scale = _canvas ? _canvas->ScaleFactor() : 1;
    const Vec2 screen = Engine::Canvas::ScreenSize();
    const Engine::Rect safe = Engine::Canvas::SafeArea();
    const Vec2 canvas = _canvasRectTransform ? _canvasRectTransform->Size() : screen / scale;
    // Margins are in canvas units and the safe area in pixels, hence the scale. The larger of the
    // two wins; they are not added. With a screen 2000 high, scale 2, a margin of 100 and a safe
    // area starting at 50, the anchor is max(50, 200) / 2000 = 0.1.
    _anchorMin =
        Vec2(std::max(safe.x, _addPixel.x * scale) / screen.x, std::max(safe.y, _addPixel.y * scale) / screen.y);
    _anchorMax = Vec2(std::min(safe.x + safe.width, screen.x - _subPixel.x * scale) / screen.x,
                      std::min(safe.y + safe.height, screen.y - _subPixel.y * scale) / screen.y);
    // Leads back from the panel's corner to the canvas's: an anchor of 0.1 on a canvas 1000 high
    // gives -100.
    _offsetMin = -_anchorMin * canvas;
    _offsetMax = (Vec2(1) - _anchorMax) * canvas;

    if (_panelsRectTransform) {
        _panelsRectTransform->SetAnchors(_anchorMin, _anchorMax);
        _panelsRectTransform->SetOffsetMin(Vec2(0));
        _panelsRectTransform->SetOffsetMax(Vec2(0));
    }
    for (const auto& view : _views) {
        if (view) FitBannerAware(*view);
    }
    for (const auto& full : _fulls) {
        if (full) FitFull(*full);
    }
}

Vec2 PanelSizeFitter::Widening(const Engine::RectTransform& element) const {
    const Engine::Image* image = element.GetObject().TryGet<Engine::Image>();
    if (!image || !image->PreserveAspect() || !image->GetSprite()) return Vec2(0);
    const Vec2 sprite = image->GetSprite()->TextureRect().Size();
    const Vec2 screen = Engine::Canvas::ScreenSize();
    // Compares the two aspect ratios by cross-multiplying, which needs no division. A 2000x1000
    // sprite on a 1000x2000 screen gives 4,000,000 > 1,000,000, so it grows sideways until its
    // height decides its size. Equal shapes take the vertical branch.
    return sprite.x * screen.y > sprite.y * screen.x ? Vec2(screen.x, 0) : Vec2(0, screen.y);
}

void PanelSizeFitter::FitFull(Engine::RectTransform& element) const {
    const Vec2 widening = Widening(element);
    element.SetOffsetMin(_offsetMin - widening);
    element.SetOffsetMax(_offsetMax + widening);
}

void PanelSizeFitter::FitBannerAware(Engine::RectTransform& element) const {
    const Vec2 widening = Widening(element);
    // Only the side away from the banner is moved; the other offset stays as the template set it,
    // so the element keeps clear of the banner.
    switch (SDKSettings::Instance().BannerViewPosition()) {
        case AdPosition::Bottom:
            element.SetOffsetMax(_offsetMax + widening);
            break;
        case AdPosition::Top:
            element.SetOffsetMin(_offsetMin - widening);
            break;
    }
}

}  // namespace SDK
