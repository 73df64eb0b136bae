/// Why gold was paid: kept for the record of where the player's gold comes from; every kind pays alike.
#pragma once

namespace Code {

enum class GoldRewardType { StepCompleteReward = 0, ViewADReward = 1, Debug = 2 };

}  // namespace Code
