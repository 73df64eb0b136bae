#include "core/CoreTypes.h"

#include "core/Init.h"
#include "engine/base/TypeBuilder.h"

namespace Core {

void RegisterTypes() {
    using Engine::Types::Add;
    Add<Core::Init>();
}

}  // namespace Core
