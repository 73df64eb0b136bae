/*
 * Both ways of changing the balance compute it in `long long` and hand it to `SetGold`, which
 * clamps, stores and announces it.
 */
#include "game/data/GameGoldData.h"

#include <algorithm>
#include <limits>

#include "game/config/UserEventDefine.h"

namespace Code {

void GameGoldData::Reflect(TypeBuilder<GameGoldData>& type) {
    type.With(StorageInfoAttribute("GoldData", "DefaultKey")).Field("_gold", &GameGoldData::_gold);
}

void GameGoldData::AddGold(int gold, GoldRewardType) {
    // Widened before adding, since an `int` sum could overflow before the clamp sees it.
    SetGold(static_cast<long long>(_gold) + gold);
}

void GameGoldData::UseGold(int gold, GoldUseType) {
    // Spending 50 out of 30 leaves 0.
    SetGold(std::max(0LL, static_cast<long long>(_gold) - gold));
}

void GameGoldData::SetGold(long long gold) {
    _gold =
        static_cast<int>(std::clamp<long long>(gold, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    // Sent after the store, so a handler that reads `Gold()` sees the new balance.
    UserEventDefine::GoldChange::SendEventMessage(_gold);
}

}  // namespace Code
