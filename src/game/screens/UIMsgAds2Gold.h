/// The prompt shown before the extra-gold ad of the gold counter.
#pragma once

#include "game/screens/AdPrompt.h"

namespace Core {

class UIMsgAds2Gold final : public AdPrompt {
public:
    static void Reflect(TypeBuilder<UIMsgAds2Gold>& type);
};

}  // namespace Core
