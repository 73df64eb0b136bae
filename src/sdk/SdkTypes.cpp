#include "sdk/SdkTypes.h"

#include "engine/base/TypeBuilder.h"

namespace SDK {

void RegisterTypes() {
    using Engine::Types::Add;
}

}  // namespace SDK
