#include "game/GameTypes.h"

#include "engine/base/TypeBuilder.h"
#include "game/Init.h"
#include "game/config/ABTesting.h"
#include "game/managers/EffectController.h"
#include "game/visit/Fsm_BaseBeautyPropNode.h"
#include "game/visit/GameController.h"

namespace Code {

void RegisterTypes() {
    using Engine::Types::Add;
    Add<Code::Init>();
    Add<Code::ABTesting>();
    Add<Code::EffectController>();
    Add<Code::GameController>();
    Add<Code::Fsm_BaseBeautyPropNode>();
}

}  // namespace Code
