#include "game/GameTypes.h"

#include "engine/base/TypeBuilder.h"
#include "game/Init.h"
#include "game/config/ABTesting.h"

namespace Code {

void RegisterTypes() {
    using Engine::Types::Add;
    Add<Code::Init>();
    Add<Code::ABTesting>();
}

}  // namespace Code
