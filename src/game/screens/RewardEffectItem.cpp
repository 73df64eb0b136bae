/*
 * Animates one coin to a world point and hands it back to its controller on landing. `Init` must
 * come before either flight, as the duration is read when the tweens are built and `Arrive` needs
 * the controller to return the coin.
 */
#include "game/screens/RewardEffectItem.h"

#include "engine/async/Sequence.h"
#include "engine/async/TransformTweens.h"
#include "engine/base/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/screens/RewardEffectMoveController.h"

namespace Code {

void RewardEffectItem::Reflect(TypeBuilder<RewardEffectItem>& type) {
    type.Base<Component>().Field("_icon", &RewardEffectItem::_icon).Field("_duration", &RewardEffectItem::_duration);
}

void RewardEffectItem::Awake() {
    // An icon set in the template wins; otherwise the image on this object is used.
    if (!_icon) _icon = GetComponent<Image>();
    if (_icon && _icon->GetSprite()) _icon->SetNativeSize();
}

void RewardEffectItem::Init(RewardEffectMoveController& parental, float duration) {
    _parental = &parental;
    _duration = duration;
}

void RewardEffectItem::Linear2Target(Vec3 targetPos, float delay) {
    GetObject().SetActive(true);
    Tweens::Move(*this, GetTransform(), targetPos, _duration).SetEase(Ease::OutQuad).SetDelay(delay).OnComplete([this] {
        Arrive();
    });
}

// With a duration of 2 and a delay of 0.5, the coin is full size at 0.6, leaves at 1.1, reaches
// the target at 2.3 and is gone at 2.5.
void RewardEffectItem::Random2Target(Vec3 targetPos, float delay) {
    GetObject().SetActive(true);
    Transform& transform = GetTransform();
    transform.SetLocalScale(Vec3(0));
    Sequence(*this)
        .Append(Tweens::Scale(*this, transform, Vec3(1), 0.3f * _duration).SetEase(Ease::OutBack))
        .AppendInterval(delay)
        .Append(Tweens::Move(*this, transform, targetPos, 0.6f * _duration).SetEase(Ease::OutQuad))
        .Append(Tweens::Scale(*this, transform, Vec3(0), 0.1f * _duration).SetEase(Ease::InBack))
        .AppendCallback([this] {
            // The coin ends at scale 0. It is set back to 1 because `Linear2Target` sets no scale,
            // and a reused coin would fly unseen.
            Arrive();
            GetTransform().SetLocalScale(Vec3(1));
        });
}

void RewardEffectItem::Arrive() {
    if (_parental) _parental->GoldRecycle(*this);
}

}  // namespace Code
