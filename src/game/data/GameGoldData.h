/// The player's gold balance. Every change is announced with `GoldChange`, carrying the new balance.
#pragma once

#include "core/storage/BaseStorage.h"
#include "game/Code.h"
#include "game/config/GoldRewardType.h"
#include "game/config/GoldUseType.h"

namespace Code {

class GameGoldData final : public BaseStorage<GameGoldData> {
public:
    static void Reflect(TypeBuilder<GameGoldData>& type);

    int Gold() const { return _gold; }
    /// The balance stops at the largest value it can hold.
    void AddGold(int gold, GoldRewardType rawardType);
    /// The balance never goes below 0; callers check that it is enough first.
    void UseGold(int gold, GoldUseType goldUseType);
    bool CheckGoldEnough(int useGold) const { return _gold >= useGold; }

private:
    friend class BaseStorage<GameGoldData>;

    GameGoldData() = default;

    void SetGold(long long gold);

    int _gold = 0;
};

}  // namespace Code
