#include "game/GameTypes.h"

#include "engine/base/TypeBuilder.h"
#include "game/Init.h"
#include "game/config/ABTesting.h"
#include "game/managers/EffectController.h"

namespace Code {

void RegisterTypes() {
    using Engine::Types::Add;
    Add<Code::Init>();
    Add<Code::ABTesting>();
    Add<Code::EffectController>();
}

}  // namespace Code
