#include "engine/EngineTypes.h"

#include "engine/base/TypeBuilder.h"

namespace Engine {

void RegisterTypes() {
    using Types::Add;
}

}  // namespace Engine
