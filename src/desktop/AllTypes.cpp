#include "desktop/AllTypes.h"

#include "core/CoreTypes.h"
#include "engine/EngineTypes.h"
#include "game/GameTypes.h"
#include "loader/LoaderTypes.h"
#include "sdk/SdkTypes.h"

namespace Desktop {

void RegisterAllTypes() {
    Engine::RegisterTypes();
    SDK::RegisterTypes();
    Core::RegisterTypes();
    Loader::RegisterTypes();
    Code::RegisterTypes();
}

}  // namespace Desktop
