#include "engine/EngineTypes.h"

#include "engine/base/TypeBuilder.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/PixelTexture.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void RegisterTypes() {
    using Types::Add;
    AssetFormats::AddText();
    Add<Engine::RectTransform>();
    Add<Engine::Canvas>();
    Add<Engine::CanvasScaler>();
    Add<Engine::Camera>();
    Add<Engine::SpriteRenderer>();
    Add<Engine::ParticleSystem>();
    Add<Engine::LineRenderer>();
    AddImageFormats();
}

}  // namespace Engine
