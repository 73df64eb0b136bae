/*
 * Moves, scales and fades a panel onto and off the screen, and fits it to the safe area above the
 * banner. OnLoad has to run first: it reads the class's modes and boards, applies the fit and
 * measures the panel. A show or hide then sets the state, kills running tweens, switches input,
 * calls its start hook and begins its mode's animation. The modes share three tween handles, for
 * the panel and its boards alike, so killing those stops whatever ran before. OnShow or OnHide
 * comes last and records the final state.
 */
#include "core/panels/UIPanelActivateAnimation.h"

#include "core/extensions/SceneObjectExtension.h"
#include "core/panels/UIPanelAttributes.h"
#include "engine/async/ColorTweens.h"
#include "engine/async/TransformTweens.h"
#include "engine/base/Random.h"
#include "engine/base/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "sdk/SDKManager.h"
#include "sdk/reactive/UnRegisterExtension.h"

namespace Core {

void UIPanelActivateAnimation::Reflect(TypeBuilder<UIPanelActivateAnimation>& type) {
    type.Base<UIPanelStatus>();
}

void UIPanelActivateAnimation::OnLoad() {
    UIPanelStatus::OnLoad();
    // Comes before the fit, because SetBannerFraction also stretches the backdrop that is found
    // here.
    ReadDeclarations();
    // Until its first hide, the panel follows the banner's height; without the ads layer there is no banner.
    if (SDK::SDKManager::AdsAdapter()) {
        SDK::UnRegisterWhenDisabled(SDK::SDKManager::OnLoadBannerView().RegisterWithInitValue(
                                        {this, &UIPanelActivateAnimation::SetBannerFraction}),
                                    *this);
    } else {
        SetBannerFraction(0);
    }
    if (_blackBoard) SetAdaptationScreen(_blackBoard->Rect());
    // A panel of 1080 by 1920 gets _left at x -1080 and _top at y 1920, one full panel size from
    // its resting place at 0. Without a UI rectangle both sizes stay 0.
    if (SelfRect()) {
        const Vec2 size = SelfRect()->Size();
        _selfWidth = size.x;
        _selfHeight = size.y;
    }
    _left = {-_selfWidth, 0};
    _right = {_selfWidth, 0};
    _top = {0, _selfHeight};
    _bottom = {0, -_selfHeight};
}

void UIPanelActivateAnimation::ReadDeclarations() {
    // The typeid of the object is that of its most derived class, so a UIMsg finds its own
    // declarations here. A class that is not registered keeps the defaults: no tween either way.
    const TypeInfo* type = Types::Find(typeid(*this));
    if (!type) return;
    if (const auto* anim = OwnAttribute<UIPanelAnimParamAttribute>(*type)) {
        _showMode = anim->ShowMode;
        _showDuration = anim->ShowDuration;
        _showEase = anim->ShowEase;
        _hideMode = anim->HideMode;
        _hideDuration = anim->HideDuration;
        _hideEase = anim->HideEase;
    }
    // The boards are looked up only when both modes are Extras. A panel with just one of them has
    // no boards, and that Extras animation ends at once.
    if (_showMode != UIPanelAnimShowMode::Extras || _hideMode != UIPanelAnimHideMode::Extras) return;
    const auto* extra = OwnAttribute<UIPanelAnimExtraAttribute>(*type);
    if (!extra) return;
    _blackAlpha = extra->BlackAlpha;
    if (!extra->WhiteBoard.empty()) {
        // A path that finds nothing leaves its board null; the Extras animations then use the
        // other board alone.
        if (const Ref<SceneObject> board = GetObject().Find(extra->WhiteBoard)) _whiteBoard = board->GetTransform();
    }
    if (!extra->BlackBoard.empty()) {
        if (const Ref<SceneObject> board = GetObject().Find(extra->BlackBoard)) {
            // A backdrop without an Image gets one, since the fade works on the image's colour.
            _blackBoard = SceneObjectExtension::GetOrAddComponent<Image>(*board);
        }
    }
}

// The fraction is a share of the canvas height: 0.1 of a canvas 1920 high makes the banner 192
// units. Without a canvas the height is 0.
void UIPanelActivateAnimation::SetBannerFraction(float fraction) {
    _adsHeight = GetCanvas() ? GetCanvas()->Rect().Size().y * fraction : 0;
    ApplySafeArea();
    if (_blackBoard) SetAdaptationScreen(_blackBoard->Rect());
}

void UIPanelActivateAnimation::ApplySafeArea() {
    if (!SelfRect()) return;
    const Rect safe = Canvas::SafeArea();
    const Vec2 screen = Canvas::ScreenSize();
    const float scale = GetCanvas() ? GetCanvas()->ScaleFactor() : 1;
    // Anchors are shares of the screen, so the banner's canvas units are first scaled to pixels.
    // On a screen 2000 high with a safe area from 100 to 1900, a banner of 150 units at scale 2
    // puts the bottom anchor at (100 + 300) / 2000 = 0.2 and the top one at 0.95.
    SelfRect()->SetAnchors({safe.x / screen.x, (safe.y + _adsHeight * scale) / screen.y},
                           {(safe.x + safe.width) / screen.x, (safe.y + safe.height) / screen.y});
}

// Turns each unsafe edge from pixels into canvas units and pushes the rectangle out by that much.
// With a canvas 1000 high on a screen 2000 high and 100 unsafe pixels at either end, the bottom
// offset is -50 and the top one 50. _adsHeight plays no part.
void UIPanelActivateAnimation::SetAdaptationScreen(RectTransform& rect) const {
    const Rect safe = Canvas::SafeArea();
    const Vec2 screen = Canvas::ScreenSize();
    const Vec2 canvas = GetCanvas() ? GetCanvas()->Rect().Size() : screen;
    rect.SetOffsetMin({-canvas.x * safe.x / screen.x, -canvas.y * safe.y / screen.y});
    rect.SetOffsetMax({canvas.x * (screen.x - safe.x - safe.width) / screen.x,
                       canvas.y * (screen.y - safe.y - safe.height) / screen.y});
}

// The signs are the reverse of those in SetAdaptationScreen, as this pulls the rectangle in: with
// a reference height of 1000 and the same screen, the bottom offset is 50 and the top one -50. The
// x offsets are kept.
void UIPanelActivateAnimation::ApplyVerticalSafeArea(RectTransform& rect) const {
    const Rect safe = Canvas::SafeArea();
    const float screenHeight = Canvas::ScreenSize().y;
    const float reference = GetCanvasScaler() ? GetCanvasScaler()->ReferenceResolution().y : screenHeight;
    rect.SetOffsetMin({rect.OffsetMin().x, safe.y / screenHeight * reference});
    rect.SetOffsetMax({rect.OffsetMax().x, -reference * (screenHeight - safe.y - safe.height) / screenHeight});
}

// Besides setting a show's start, this undoes what the last hide left behind, such as scale 0
// after OneToZero or alpha 0 after Fade.
void UIPanelActivateAnimation::Place(Vec3 scale, Vec2 anchoredPosition, float alpha) const {
    GetTransform().SetLocalScale(scale);
    if (SelfRect()) SelfRect()->SetAnchoredPosition(anchoredPosition);
    if (GetCanvasGroup()) GetCanvasGroup()->SetAlpha(alpha);
}

void UIPanelActivateAnimation::TakeInput(bool take) const {
    if (!GetCanvasGroup()) return;
    // A hiding panel still covers what lies below it, so a tap meant for it (a second one on its close button, say)
    // lands on nothing rather than on the panel underneath.
    GetCanvasGroup()->SetInteractable(take);
    GetCanvasGroup()->SetBlocksRaycasts(true);
}

void UIPanelActivateAnimation::StopTweens() {
    for (Tween* tween : {&_scaleTween, &_moveTween, &_fadeTween}) {
        tween->Kill();
        *tween = {};
    }
}

Tween UIPanelActivateAnimation::MoveTo(Vec2 anchoredPosition, float duration, Ease ease) {
    RectTransform* rect = SelfRect().Get();
    if (!rect) return {};
    return Tweens::To(
               *this, [rect] { return rect->AnchoredPosition(); },
               [rect](Vec2 position) { rect->SetAnchoredPosition(position); }, anchoredPosition, duration)
        .SetEase(ease)
        .SetTarget(*rect);
}

// Drives x alone and reads y anew at each step, so a change to y during the slide survives.
Tween UIPanelActivateAnimation::MoveXTo(float x, float duration, Ease ease) {
    RectTransform* rect = SelfRect().Get();
    if (!rect) return {};
    return Tweens::To(
               *this, [rect] { return rect->AnchoredPosition().x; },
               [rect](float value) {
                   rect->SetAnchoredPosition({value, rect->AnchoredPosition().y});
               },
               x, duration)
        .SetEase(ease)
        .SetTarget(*rect);
}

void UIPanelActivateAnimation::OnAnimShow() {
    OnAnimShow(_showMode, _showDuration, _showEase);
}

void UIPanelActivateAnimation::OnAnimShow(UIPanelAnimShowMode showMode, float duration, Ease ease) {
    using Mode = UIPanelAnimShowMode;
    // The draw relies on the enum's order: the modes it may pick stand before Random. It also
    // replaces the duration and ease that were passed in with the panel's own.
    if (showMode == Mode::Random) {
        showMode = static_cast<Mode>(Random::Range(0, static_cast<int>(Mode::Random)));
        duration = _showDuration;
        ease = _showEase;
    }
    SetState(UIPanelState::OnShow);
    GetObject().SetActive(true);
    // Has to precede the placing below. A hide's tween left running would go on writing the same
    // values, and its completion would call OnHide on a panel being shown.
    StopTweens();
    TakeInput(true);
    OnShowAnimStart();

    // A slide's tween knows where it is, so its completion clears the handle that holds it before showing.
    const auto slide = [&](Vec2 from) {
        // The panel stands at its start before the tween exists, so it is not seen at the centre
        // first.
        Place(Vec3(1), from, 1);
        _moveTween = MoveTo(Vec2(0), duration, ease).OnComplete([this] {
            _moveTween = {};
            OnShow();
        });
    };
    switch (showMode) {
        case Mode::Default:
            Show_Default();
            break;
        case Mode::LeftToCenter:
            slide(_left);
            break;
        case Mode::RightToCenter:
            Place(Vec3(1), _right, 1);
            _moveTween = MoveXTo(0, duration, ease).OnComplete([this] {
                _moveTween = {};
                OnShow();
            });
            break;
        case Mode::TopToCenter:
            slide(_top);
            break;
        case Mode::BottomToCenter:
            slide(_bottom);
            break;
        case Mode::ZeroToOne:
            Place(Vec3(0), Vec2(0), 1);
            _scaleTween = Tweens::Scale(*this, GetTransform(), Vec3(1), duration).SetEase(ease).OnComplete([this] {
                _scaleTween = {};
                OnShow();
            });
            break;
        case Mode::Fade:
            Place(Vec3(1), Vec2(0), 0);
            // With no group there is no alpha to tween, so the show ends here instead of waiting
            // for a completion that never comes.
            if (!GetCanvasGroup()) {
                OnShow();
                break;
            }
            _fadeTween = Tweens::Fade(*this, *GetCanvasGroup(), 1, duration).SetEase(ease).OnComplete([this] {
                _fadeTween = {};
                OnShow();
            });
            break;
        case Mode::Random:
        case Mode::Extras:
            // Extras animates the boards, so the panel itself has to stand at full scale and
            // alpha, whatever an earlier hide did to it.
            Place(Vec3(1), Vec2(0), 1);
            ShowExtras(duration, ease);
            break;
    }
}

void UIPanelActivateAnimation::ShowExtras(float duration, Ease ease) {
    // Each board's tween calls this when it completes. The first moves the state from OnShow to
    // Show, and the second then finds Show and does nothing, so OnShow runs once for the pair.
    const auto shown = [this] {
        if (State() != UIPanelState::Show) OnShow();
    };
    if (!_blackBoard && !_whiteBoard) {
        OnShow();
        return;
    }
    if (_blackBoard) {
        // The backdrop keeps the tint that its template gives it and fades in from nothing.
        _blackBoard->SetColor(_blackBoard->GetColor().WithAlpha(0));
        _fadeTween.Kill();
        _fadeTween = Tweens::Fade(*this, *_blackBoard, _blackAlpha, duration).SetEase(ease).OnComplete([this, shown] {
            _fadeTween = {};
            shown();
        });
    }
    if (_whiteBoard) {
        _whiteBoard->SetLocalScale(Vec3(0));
        _scaleTween.Kill();
        _scaleTween = Tweens::Scale(*this, *_whiteBoard, Vec3(1), duration).SetEase(ease).OnComplete([this, shown] {
            _scaleTween = {};
            shown();
        });
    }
}

// OnShow runs inside the call, before OnAnimShow returns.
void UIPanelActivateAnimation::Show_Default() {
    Place(Vec3(1), Vec2(0), 1);
    OnShow();
}

void UIPanelActivateAnimation::OnAnimHide() {
    OnAnimHide(_hideMode, _hideDuration, _hideEase);
}

void UIPanelActivateAnimation::OnAnimHide(UIPanelAnimHideMode hideMode, float duration, Ease ease) {
    using Mode = UIPanelAnimHideMode;
    if (hideMode == Mode::Random) {
        hideMode = static_cast<Mode>(Random::Range(0, static_cast<int>(Mode::Random)));
        duration = _hideDuration;
        ease = _hideEase;
    }
    SetState(UIPanelState::OnHide);
    // A show cut short stops where it is. No start values are set for the hide, so its tweens
    // leave from there.
    StopTweens();
    TakeInput(false);
    OnHideAnimStart();

    // The callback refers to the member handle passed in, not to a copy, so it empties the very
    // tween that it is attached to. It does so before OnHide, which may start another animation.
    const auto hidden = [this](Tween& handle) {
        return [this, &handle] {
            handle = {};
            OnHide();
        };
    };
    switch (hideMode) {
        case Mode::Default:
            Hide_Default();
            break;
        case Mode::CenterToLeft:
            _moveTween = MoveTo(_left, duration, ease).OnComplete(hidden(_moveTween));
            break;
        case Mode::CenterToRight:
            _moveTween = MoveXTo(_right.x, duration, ease).OnComplete(hidden(_moveTween));
            break;
        case Mode::CenterToTop:
            _moveTween = MoveTo(_top, duration, ease).OnComplete(hidden(_moveTween));
            break;
        case Mode::CenterToBottom:
            _moveTween = MoveTo(_bottom, duration, ease).OnComplete(hidden(_moveTween));
            break;
        case Mode::OneToZero:
            _scaleTween =
                Tweens::Scale(*this, GetTransform(), Vec3(0), duration).SetEase(ease).OnComplete(hidden(_scaleTween));
            break;
        case Mode::Fade:
            if (!GetCanvasGroup()) {
                OnHide();
                break;
            }
            _fadeTween =
                Tweens::Fade(*this, *GetCanvasGroup(), 0, duration).SetEase(ease).OnComplete(hidden(_fadeTween));
            break;
        case Mode::Random:
        case Mode::Extras:
            HideExtras(duration, ease);
            break;
    }
}

void UIPanelActivateAnimation::HideExtras(float duration, Ease ease) {
    // The same guard as in ShowExtras: the first board to finish sets Hide, and the second leaves
    // it at that.
    const auto hidden = [this] {
        if (State() != UIPanelState::Hide) OnHide();
    };
    if (!_blackBoard && !_whiteBoard) {
        OnHide();
        return;
    }
    if (_blackBoard) {
        _fadeTween.Kill();
        _fadeTween = Tweens::Fade(*this, *_blackBoard, 0, duration).SetEase(ease).OnComplete([this, hidden] {
            _fadeTween = {};
            hidden();
        });
    }
    if (_whiteBoard) {
        _scaleTween.Kill();
        _scaleTween = Tweens::Scale(*this, *_whiteBoard, Vec3(0), duration).SetEase(ease).OnComplete([this, hidden] {
            _scaleTween = {};
            hidden();
        });
    }
}

void UIPanelActivateAnimation::Hide_Default() {
    // Scale 0 makes the panel vanish in this frame; the next show sets the scale again through
    // Place.
    GetTransform().SetLocalScale(Vec3(0));
    if (SelfRect()) SelfRect()->SetAnchoredPosition(Vec2(0));
    OnHide();
}

}  // namespace Core
