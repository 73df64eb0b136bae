/// The player's sound settings: the music and sound group volumes in decibels (0 is full volume) and whether the
/// device may vibrate. The audio manager applies them; the settings panel changes them through it.
#pragma once

#include "core/storage/BaseStorage.h"
#include "game/Code.h"

namespace Code {

class GameAudioData final : public BaseStorage<GameAudioData> {
public:
    static void Reflect(TypeBuilder<GameAudioData>& type);

    float MusicVolume = 0;
    float SoundVolume = 0;
    bool VibrateIsOff = false;

private:
    friend class BaseStorage<GameAudioData>;

    GameAudioData() = default;
};

}  // namespace Code
