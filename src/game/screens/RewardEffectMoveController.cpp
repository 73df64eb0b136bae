/*
 * Sends pooled coins from a start point to a target and runs a callback when enough have landed.
 * The four public starts differ only in how they find the start point and whether coins scatter;
 * all go through `Play`, which sets the count and launches the coins. Each coin reports back
 * through `GoldRecycle`, which counts down and fires the callback. `_useCount` and `_callback` are
 * shared by overlapping starts.
 */
#include "game/screens/RewardEffectMoveController.h"

#include <algorithm>
#include <utility>

#include "engine/base/Random.h"
#include "engine/base/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Code {

void RewardEffectMoveController::Reflect(TypeBuilder<RewardEffectMoveController>& type) {
    type.Base<Component>()
        .Field("_item", &RewardEffectMoveController::_item)
        .Field("_maxCount", &RewardEffectMoveController::_maxCount)
        .Field("_duration", &RewardEffectMoveController::_duration)
        .Field("_delay", &RewardEffectMoveController::_delay)
        .Field("_rangeRect", &RewardEffectMoveController::_rangeRect);
}

// The template is hidden first, so that it is not seen as a coin itself. Without a template there
// is no pool, and `Play` sends nothing.
void RewardEffectMoveController::Awake() {
    if (!_item) return;
    _item->GetObject().SetActive(false);
    _pool.emplace(Ref<Transform>(GetTransform()), _item);
}

void RewardEffectMoveController::PlayLinearEffect(const RectTransform& origin, const RectTransform& target, int count,
                                                  std::function<void()> callback) {
    Play(origin.Position(), false, Flight::Linear, target, count, std::move(callback));
}

void RewardEffectMoveController::PlayRandomEffect(const Transform& origin, const RectTransform& target, int count,
                                                  std::function<void()> callback) {
    Play(origin.Position(), true, Flight::Random, target, count, std::move(callback));
}

void RewardEffectMoveController::PlayWorldToScreenPointLinearEffect(const Transform& origin,
                                                                    const RectTransform& target, const Camera& camera,
                                                                    int count, std::function<void()> callback) {
    // Only the screen x and y are kept; the depth from the camera is replaced by 0, since it means
    // nothing among the UI's transforms.
    const Vec2 screen(camera.WorldToScreenPoint(origin.Position()));
    Play(Vec3(screen, 0), false, Flight::Linear, target, count, std::move(callback));
}

void RewardEffectMoveController::PlayWorldToScreenPointRangeEffect(const Transform& origin, const RectTransform& target,
                                                                   const Camera& camera, int count,
                                                                   std::function<void()> callback) {
    const Vec2 screen(camera.WorldToScreenPoint(origin.Position()));
    Play(Vec3(screen, 0), true, Flight::Random, target, count, std::move(callback));
}

void RewardEffectMoveController::Play(Vec3 start, bool scatter, Flight flight, const RectTransform& target, int count,
                                      std::function<void()> callback) {
    _useCount = std::min(count, _maxCount);
    // A start with a count of zero or less also drops the callback of an earlier start.
    _callback = _useCount > 0 ? std::move(callback) : nullptr;
    if (_useCount <= 0 || !_pool) return;
    const Transform& self = GetTransform();
    // Coins sit beneath the effect and are placed in its local space, so the start is converted.
    // The target stays a world point, as the flights expect.
    const Vec3 from = self.InverseTransformPoint(start);
    const Vec3 to = target.Position();
    for (int i = 0; i < _useCount; ++i) {
        Ref<RewardEffectItem> coin = _pool->Request();
        coin->Init(*this, _duration);
        Vec3 at = from;
        if (scatter) {
            // The offset is in local units, after the conversion: with a range of 50 and a start x
            // of 200, coins appear between 150 and 250.
            at.x += Random::Range(-_rangeRect.x, _rangeRect.x);
            at.y += Random::Range(-_rangeRect.y, _rangeRect.y);
        }
        coin->GetTransform().SetLocalPosition(at);
        // Later coins are drawn over earlier ones.
        coin->GetObject().SetAsLastSibling();
        const float delay = _delay * static_cast<float>(i);
        if (flight == Flight::Linear) {
            coin->Linear2Target(to, delay);
        } else {
            coin->Random2Target(to, delay);
        }
    }
}

// The coin is back in the pool and the count is lowered before the callback runs, so a callback
// that starts a new swarm can reuse the coin.
void RewardEffectMoveController::GoldRecycle(RewardEffectItem& gold) {
    if (_pool) _pool->Recycle(&gold);
    --_useCount;
    if (_useCount <= 0 && _callback) {
        // Taken out of the member first, so it runs once, and a new callback stored by a start
        // made inside it is not lost.
        const std::function<void()> callback = std::exchange(_callback, nullptr);
        callback();
    }
}

// Counts active children that carry the coin component, so the hidden template is left out. Unlike
// `_useCount`, it still includes coins of a start that was replaced.
int RewardEffectMoveController::CountFlying() const {
    int flying = 0;
    for (const auto& child : GetObject().Children()) {
        if (child->IsActiveSelf() && child->TryGet<RewardEffectItem>()) ++flying;
    }
    return flying;
}

}  // namespace Code
