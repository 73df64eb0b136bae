#include "game/GameTypes.h"

#include "engine/base/TypeBuilder.h"
#include "game/Init.h"

namespace Code {

void RegisterTypes() {
    using Engine::Types::Add;
    Add<Code::Init>();
}

}  // namespace Code
