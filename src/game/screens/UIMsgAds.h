/// The prompt shown before the skip-a-step ad of the make-over screen.
#pragma once

#include "game/screens/AdPrompt.h"

namespace Core {

class UIMsgAds final : public AdPrompt {
public:
    static void Reflect(TypeBuilder<UIMsgAds>& type);
};

}  // namespace Core
