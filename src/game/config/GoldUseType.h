/// What gold was spent on; every kind spends alike.
#pragma once

namespace Code {

enum class GoldUseType { BuyCharacter = 0, BuyRoom = 1, BuyColoured = 2 };

}  // namespace Code
