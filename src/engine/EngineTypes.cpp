#include "engine/EngineTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void RegisterTypes() {
    using Types::Add;
    Add<AudioSource>();
    AudioClip::RegisterFormats();
    Add<Engine::RectTransform>();
    Add<Engine::Canvas>();
    Add<Engine::CanvasScaler>();
}

}  // namespace Engine
