#include "engine/EngineTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/TypeBuilder.h"

namespace Engine {

void RegisterTypes() {
    using Types::Add;
    Add<AudioSource>();
    AudioClip::RegisterFormats();
}

}  // namespace Engine
