/// Endless fades: the alpha of a canvas group, an image or a label swings between what it is when the component is
/// enabled and 0, linearly, `Duration` seconds each way, until the component is disabled. Disabling leaves the alpha
/// where it is, so enabling again swings between that alpha and 0.
#pragma once

#include "core/Core.h"
#include "core/components/BaseTween.h"
#include "engine/async/ColorTweens.h"
#include "engine/base/Error.h"
#include "engine/base/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"

namespace Core {

/// Fades the `Target` on its own object; stopping kills every tween of that target.
template <class Target>
class DoFade : public BaseTween {
public:
    void Open() override {
        if (!_target) return;
        Tweens::Fade(*this, *_target, 0, _duration).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    }

    void Stop() override {
        if (_target) Tweens::Kill(*_target);
    }

    const Ref<Target>& FadeTarget() const { return _target; }

protected:
    void Init() override {
        _target = GetComponent<Target>();
        if (!_target) Log::Error("{} on {} has nothing to fade", ShortTypeName(typeid(*this)), GetObject().FullPath());
    }

    void ResetComponent() override {
        if (_target) Tweens::Fade(*this, *_target, 1, 0);
    }

    void OnDestroy() override {
        if (_target && Tweens::IsTweening(*_target)) Tweens::Kill(*_target);
    }

    Ref<Target> _target;
};

/// Adds a canvas group to its object when there is none.
class CanvasGroupDoFade final : public DoFade<CanvasGroup> {
protected:
    void Init() override;
};

class ImageDoFade final : public DoFade<Image> {};

class TextDoFade final : public DoFade<Label> {};

}  // namespace Core
