/*
 * Builds the strip once, with anchors but no final sizes, and lets `Fit` work out all pixel
 * offsets and font sizes from the height. `Open` makes the canvas and the hidden strip; each
 * `Place` then stores the height and edge, fits the strip again and shows or hides it. A click on
 * the strip runs the callback given to `Open`.
 */
#include "desktop/sdk/HouseAdBanner.h"

#include <algorithm>

#include "desktop/sdk/HouseAdLook.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"

namespace Desktop {

namespace Look = HouseAdLook;
using Engine::Vec2;

HouseAdBanner& HouseAdBanner::Open(std::function<void()> onClick) {
    auto& root = Look::MakeCanvas("HouseAdBanner", Look::BannerSortingOrder, false);
    auto& banner = root.AddComponent<HouseAdBanner>();
    banner.Build(std::move(onClick));
    return banner;
}

void HouseAdBanner::Build(std::function<void()> onClick) {
    auto& strip = Look::AddPanel("Strip", GetObject(), Vec2(0), Vec2(1, 0));
    Look::Fill(strip, Look::Rose);
    strip.AddComponent<Engine::Button>().OnClick.Connect(*this, [onClick = std::move(onClick)] {
        if (onClick) onClick();
    });
    // Sizes are set by `Fit`, in pixels of the strip's height.
    auto& badge = Look::AddPanel("Badge", strip, Vec2(0, 0.2f), Vec2(0, 0.8f));
    // The badge lies over the strip, so it must not take touches itself, or they would not land on
    // the strip's button.
    Look::Fill(badge, Look::Cream).SetRaycastTarget(false);
    Look::Text(Look::AddPanel("Label", badge, Vec2(0), Vec2(1)), "Ad", 1, Look::Rose);
    Look::Text(Look::AddPanel("Pitch", strip, Vec2(0), Vec2(1)), "Veylin's Salon: new looks every day", 1, Look::Cream);
    _strip = &strip;
    // Only the strip is switched off; the canvas and this component stay active.
    strip.SetActive(false);
}

void HouseAdBanner::Place(int height, bool atTop, bool isVisible) {
    _height = std::max(height, 0);
    _isAtTop = atTop;
    // Fitted before it is shown, so that the strip does not appear with its former size or edge.
    Fit();
    if (_strip) _strip->SetActive(isVisible);
}

bool HouseAdBanner::IsShown() const {
    return _strip && _strip->IsActiveInHierarchy();
}

void HouseAdBanner::Fit() {
    if (!_strip) return;
    const auto height = static_cast<float>(_height);
    auto& rect = dynamic_cast<Engine::RectTransform&>(_strip->GetTransform());
    // Anchors and pivot share this edge, so the offsets are measured from it. A strip of 100
    // pixels spans -100 to 0 at the top and 0 to 100 at the bottom.
    const float edge = _isAtTop ? 1.0f : 0.0f;
    rect.SetAnchors(Vec2(0, edge), Vec2(1, edge));
    rect.SetPivot(Vec2(0.5f, edge));
    rect.SetOffsetMin(Vec2(0, _isAtTop ? -height : 0));
    rect.SetOffsetMax(Vec2(0, _isAtTop ? 0 : height));

    // At a height of 100 the margin is 20: the badge runs from 20 to 130, and the pitch from 150
    // to 20 short of the right edge. Changing the badge's width of 1.1 heights means changing the
    // pitch's left offset too.
    const float margin = height * 0.2f;
    if (Engine::Ref<Engine::SceneObject> badge = _strip->Find("Badge")) {
        auto& badgeRect = dynamic_cast<Engine::RectTransform&>(badge->GetTransform());
        badgeRect.SetOffsetMin(Vec2(margin, 0));
        badgeRect.SetOffsetMax(Vec2(margin + height * 1.1f, 0));
        if (auto label = badge->Find("Label")->GetComponent<Engine::Label>()) label->SetFontSize(height * 0.4f);
    }
    if (Engine::Ref<Engine::SceneObject> pitch = _strip->Find("Pitch")) {
        auto& pitchRect = dynamic_cast<Engine::RectTransform&>(pitch->GetTransform());
        pitchRect.SetOffsetMin(Vec2(2 * margin + height * 1.1f, 0));
        pitchRect.SetOffsetMax(Vec2(-margin, 0));
        if (auto label = pitch->GetComponent<Engine::Label>()) label->SetFontSize(height * 0.36f);
    }
}

}  // namespace Desktop
