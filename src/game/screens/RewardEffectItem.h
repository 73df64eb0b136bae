/// One flying coin of the coin effect: it travels from where its effect put it to the gold counter's coin and then
/// goes back to its effect's pool. The component sits on the coin's template, with its picture on the same object.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "game/Code.h"

namespace Code {

class RewardEffectMoveController;

class RewardEffectItem final : public Component {
public:
    static void Reflect(TypeBuilder<RewardEffectItem>& type);

    /// The effect that it returns to, and its flight time in seconds; set on every use.
    void Init(RewardEffectMoveController& parental, float duration);

    /// Shown, it waits `delay` seconds where it is, then flies straight to the world point in its flight time,
    /// slowing as it lands.
    void Linear2Target(Vec3 targetPos, float delay);
    /// Shown, it pops up to full size in 0.3 of its flight time, waits `delay` seconds, flies to the world point in
    /// 0.6 of it and shrinks away in the last 0.1.
    void Random2Target(Vec3 targetPos, float delay);

    float Duration() const { return _duration; }

protected:
    /// The picture takes the size that its sprite was drawn at.
    void Awake() override;

private:
    void Arrive();

    Ref<Image> _icon;
    Ref<RewardEffectMoveController> _parental;
    float _duration = 1;
};

}  // namespace Code
