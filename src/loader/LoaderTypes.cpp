/*
 * Adds the boot component and the patch window to the engine's registered types.
 */
#include "loader/LoaderTypes.h"

#include "engine/base/TypeBuilder.h"
#include "loader/Init.h"
#include "loader/PatchWindow.h"

namespace Loader {

void RegisterTypes() {
    using Engine::Types::Add;
    Add<Core::Init>();
    Add<Loader::PatchWindow>();
}

}  // namespace Loader
