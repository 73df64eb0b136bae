#include "loader/LoaderTypes.h"

#include "engine/base/TypeBuilder.h"

namespace Loader {

void RegisterTypes() {
    using Engine::Types::Add;
}

}  // namespace Loader
