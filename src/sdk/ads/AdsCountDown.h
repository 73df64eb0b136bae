/// The overlay that counts the last seconds down before each interstitial of the timed loop: a slider that runs
/// down and a label of the seconds left, faded in while it plays. Laid out in a template; kept across scenes.
#pragma once

#include "engine/async/Task.h"
#include "engine/base/Reflect.h"
#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
class Label;
class Slider;
}  // namespace Engine

namespace SDK {

class AdsCountDown final : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<AdsCountDown>& type);

    /// Seconds.
    float Duration() const { return _duration; }

    /// Shows the overlay and runs the slider and the label down over `Duration` seconds of unscaled time. It ends
    /// early, hiding the overlay, when the awaiting work is cancelled.
    Engine::Task<> Play();

protected:
    void Awake() override;

private:
    void SetAlpha(float alpha) const;

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::Slider> _slider;
    Engine::Ref<Engine::Label> _second;
    float _duration = 5;
};

}  // namespace SDK
