#include "desktop/AllTypes.h"

#include <mutex>

#include "core/CoreTypes.h"
#include "engine/EngineTypes.h"
#include "game/GameTypes.h"
#include "loader/LoaderTypes.h"
#include "sdk/SdkTypes.h"

namespace Desktop {

void RegisterAllTypes() {
    // The registry belongs to the process: a second launch finds it filled.
    static std::once_flag registered;
    std::call_once(registered, [] {
        Engine::RegisterTypes();
        SDK::RegisterTypes();
        Core::RegisterTypes();
        Loader::RegisterTypes();
        Code::RegisterTypes();
    });
}

}  // namespace Desktop
