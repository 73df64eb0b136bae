#include "core/CoreTypes.h"

#include "engine/base/TypeBuilder.h"

namespace Core {

void RegisterTypes() {
    using Engine::Types::Add;
}

}  // namespace Core
