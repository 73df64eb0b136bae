/*
 * Plays the countdown as a coroutine that moves a slider and a label once per frame. A guard
 * object hides the overlay at the end, so finishing, failing and being cancelled share one way
 * out. The canvas group, slider and label are optional.
 */
#include "sdk/ads/AdsCountDown.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/async/Wait.h"
#include "engine/base/Time.h"
#include "engine/base/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Label.h"

namespace SDK {

namespace {

/// Hides the overlay however the countdown ends.
class HideOnExit {
public:
    explicit HideOnExit(Engine::Ref<Engine::CanvasGroup> group) : _group(std::move(group)) {}
    HideOnExit(const HideOnExit&) = delete;
    HideOnExit& operator=(const HideOnExit&) = delete;
    ~HideOnExit() {
        if (_group) _group->SetAlpha(0);
    }

private:
    Engine::Ref<Engine::CanvasGroup> _group;
};

}  // namespace

void AdsCountDown::Reflect(Engine::TypeBuilder<AdsCountDown>& type) {
    type.Base<Engine::Component>()
        .Field("m_CanvasGroup", &AdsCountDown::_canvasGroup)
        .Field("m_Slider", &AdsCountDown::_slider)
        .Field("m_Second", &AdsCountDown::_second)
        .Field("Duration", &AdsCountDown::_duration);
}

void AdsCountDown::Awake() {
    // Only a root object is kept across scenes; under a parent, the overlay lives as long as that
    // parent.
    if (!GetObject().Parent()) GetObject().KeepAcrossScenes();
    SetAlpha(0);
}

void AdsCountDown::SetAlpha(float alpha) const {
    if (_canvasGroup) _canvasGroup->SetAlpha(alpha);
}

Engine::Task<> AdsCountDown::Play() {
    const HideOnExit hide(_canvasGroup);
    SetAlpha(1);
    float minimum = 0;
    float timer = _duration;
    if (_slider) {
        // Without this a slider set to whole numbers would jump once a second instead of gliding.
        _slider->SetWholeNumbers(false);
        minimum = _slider->MinValue();
        // The template's minimum stays and the maximum is moved, so the range spans exactly the
        // duration: from 0 with 5 seconds, the timer runs from 5 down to 0.
        _slider->SetMaxValue(minimum + _duration);
        timer = _slider->MaxValue();
        _slider->SetValue(timer);
    }
    // The test comes last, so even a duration of 0 shows the overlay for one frame.
    do {
        if (_slider) _slider->SetValue(timer);
        // Rounded beforehand because the format alone may take halves to the even number: 2.5
        // shows as 3, not 2.
        if (_second) _second->SetText(fmt::format("{:.0f}", std::round(timer)));
        co_await Engine::NextFrame();
        timer -= Engine::Time::UnscaledDelta();
    } while (timer > minimum);
}

}  // namespace SDK
