#include "engine/EngineTypes.h"

#include "engine/base/TypeBuilder.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void RegisterTypes() {
    using Types::Add;
    Add<Engine::Transform>();
    AssetFormats::Add(".template", &Template::Decode);
    AssetFormats::AddText();
    Add<Engine::RectTransform>();
    Add<Engine::Canvas>();
    Add<Engine::CanvasScaler>();
}

}  // namespace Engine
