#include "game/GameTypes.h"

#include "engine/base/TypeBuilder.h"

namespace Code {

void RegisterTypes() {
    using Engine::Types::Add;
}

}  // namespace Code
