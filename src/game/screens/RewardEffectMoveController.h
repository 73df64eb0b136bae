/// The coin effect beside the gold counter: a small swarm of coins that fly from a start point to the counter's
/// coin, and a report when the last of them has landed (the screens pay the gold then, so the count-up starts as
/// the coins arrive).
///
/// Its coin template (`_item`, a child) is hidden when the effect wakes, and coins are pooled beneath the effect.
/// A start sends at most `_maxCount` coins, coin i leaving `_delay` × i seconds after the first. The effect holds
/// one report and one count of coins in flight: a start replaces both, so a start made before the last one has
/// landed reports once as many coins have landed, from either swarm, as it sent. A start that sends no coin has no
/// report.
#pragma once

#include <functional>
#include <optional>

#include "core/pool/ObjPool.h"
#include "engine/base/Math.h"
#include "engine/base/Reflect.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "game/Code.h"
#include "game/screens/RewardEffectItem.h"

namespace Code {

class RewardEffectMoveController final : public Component {
public:
    static void Reflect(TypeBuilder<RewardEffectMoveController>& type);

    /// Straight from `origin`'s position.
    void PlayLinearEffect(const RectTransform& origin, const RectTransform& target, int count,
                          std::function<void()> callback);
    /// From around `origin`'s position (a random offset within `_rangeRect` a coin): each pops up, flies and
    /// shrinks.
    void PlayRandomEffect(const Transform& origin, const RectTransform& target, int count,
                          std::function<void()> callback);
    /// Straight from where `camera` shows `origin`, a point in the scene.
    void PlayWorldToScreenPointLinearEffect(const Transform& origin, const RectTransform& target, const Camera& camera,
                                            int count, std::function<void()> callback);
    /// From around where `camera` shows `origin`: each pops up, flies and shrinks.
    void PlayWorldToScreenPointRangeEffect(const Transform& origin, const RectTransform& target, const Camera& camera,
                                           int count, std::function<void()> callback);

    /// A coin has landed: it goes back to the pool, and the report runs once the last one of the latest start is in.
    void GoldRecycle(RewardEffectItem& gold);

    /// Coins of the latest start still in flight.
    int UseCount() const { return _useCount; }
    int MaxCount() const { return _maxCount; }
    /// Coins shown now, of any start.
    int CountFlying() const;

protected:
    void Awake() override;

private:
    enum class Flight { Linear, Random };

    /// `start`: where the coins start, in the space of the UI's transforms (screen pixels); `scatter` adds the random
    /// offset in the effect's own plane.
    void Play(Vec3 start, bool scatter, Flight flight, const RectTransform& target, int count,
              std::function<void()> callback);

    Ref<RewardEffectItem> _item;
    std::optional<ObjPool<RewardEffectItem>> _pool;
    int _maxCount = 10;
    float _duration = 1;
    float _delay = 0.1f;
    Vec2 _rangeRect{50, 50};
    int _useCount = 0;
    std::function<void()> _callback;
};

}  // namespace Code
