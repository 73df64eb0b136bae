/// The second layer of every panel: its show and hide animations, the boards of the `Extras` animations, and its
/// fit to the screen's safe area above the banner.
///
/// An animation ends with `OnShow` or `OnHide`, at once or when its tween completes; a show started during a hide
/// stops the hide's tweens, so that hide never ends, and the other way round. While it hides, the panel takes no
/// input and lets none through: a second tap on its close button lands on nothing, neither on that button (which
/// would pop the panel below in its name) nor on a button in the same place on the panel below.
#pragma once

#include <string>

#include "core/Core.h"
#include "core/panels/UIPanelAnimMode.h"
#include "core/panels/UIPanelStatus.h"
#include "engine/async/Ease.h"
#include "engine/async/Tween.h"
#include "engine/base/Math.h"
#include "engine/ui/Image.h"

namespace Core {

class UIPanelActivateAnimation : public UIPanelStatus {
public:
    static void Reflect(TypeBuilder<UIPanelActivateAnimation>& type);

    /// Then reads the class's animation declarations, fits the panel to the safe area and measures it.
    void OnLoad() override;

    /// Shows the panel at once and plays its own show animation, or the given one; either ends with `OnShow`.
    void OnAnimShow();
    void OnAnimShow(UIPanelAnimShowMode showMode, float duration, Ease ease);
    /// Plays the panel's own hide animation, or the given one; either ends with `OnHide`.
    void OnAnimHide();
    void OnAnimHide(UIPanelAnimHideMode hideMode, float duration, Ease ease);

    UIPanelAnimShowMode AnimationShowMode() const { return _showMode; }
    float AnimationShowDuration() const { return _showDuration; }
    Ease AnimationShowEase() const { return _showEase; }
    UIPanelAnimHideMode AnimationHideMode() const { return _hideMode; }
    float AnimationHideDuration() const { return _hideDuration; }
    Ease AnimationHideEase() const { return _hideEase; }

    /// Sets a rectangle's bottom and top offsets to the safe area, in units of the scaler's reference height.
    void ApplyVerticalSafeArea(RectTransform& rect) const;

protected:
    /// The animations of the `Default` modes; an override ends by calling `OnShow` or `OnHide`.
    virtual void Show_Default();
    virtual void Hide_Default();
    /// Where a panel fills itself, before each show's animation starts.
    virtual void OnShowAnimStart() {}
    virtual void OnHideAnimStart() {}

    /// Stretches a rectangle that fills the panel back out over the screen's unsafe edges, for full-screen
    /// backdrops. The banner's strip stays uncovered.
    void SetAdaptationScreen(RectTransform& rect) const;
    /// Anchors the panel to the safe area, its bottom edge lifted above the banner.
    void ApplySafeArea();

    /// The banner's height in canvas units.
    float AdsHeight() const { return _adsHeight; }
    void SetBannerFraction(float fraction);

    /// For the animations: the panel's scale, anchored position and group alpha at once.
    void Place(Vec3 scale, Vec2 anchoredPosition, float alpha) const;

private:
    void ReadDeclarations();
    void StopTweens();
    /// Lets the player use the panel's controls, or not.
    void TakeInput(bool take) const;
    void ShowExtras(float duration, Ease ease);
    void HideExtras(float duration, Ease ease);
    Tween MoveTo(Vec2 anchoredPosition, float duration, Ease ease);
    Tween MoveXTo(float x, float duration, Ease ease);

    UIPanelAnimShowMode _showMode = UIPanelAnimShowMode::Default;
    float _showDuration = 0.3f;
    Ease _showEase = Ease::Linear;
    UIPanelAnimHideMode _hideMode = UIPanelAnimHideMode::Default;
    float _hideDuration = 0.3f;
    Ease _hideEase = Ease::Linear;
    /// The card of the `Extras` animations, and its backdrop.
    Ref<Transform> _whiteBoard;
    Ref<Image> _blackBoard;
    float _blackAlpha = 0.95f;
    float _selfHeight = 0;
    float _selfWidth = 0;
    Tween _moveTween;
    Tween _scaleTween;
    Tween _fadeTween;
    /// Anchored positions just off each edge of the screen.
    Vec2 _left{0};
    Vec2 _right{0};
    Vec2 _top{0};
    Vec2 _bottom{0};
    float _adsHeight = 0;
};

}  // namespace Core
