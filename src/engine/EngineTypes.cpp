#include "engine/EngineTypes.h"

#include "engine/base/TypeBuilder.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"

namespace Engine {

void RegisterTypes() {
    using Types::Add;
    Add<Engine::Transform>();
    AssetFormats::Add(".template", &Template::Decode);
}

}  // namespace Engine
