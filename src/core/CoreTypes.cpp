#include "core/CoreTypes.h"

#include "core/Init.h"
#include "core/storage/StorageManager.h"
#include "engine/base/TypeBuilder.h"

namespace Core {

void RegisterTypes() {
    using Engine::Types::Add;
    Add<Core::Init>();
    Add<Core::StorageManager>();
}

}  // namespace Core
