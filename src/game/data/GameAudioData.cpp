/*
 * Describes the sound settings to the type registry: the names the record is stored under and the
 * three fields it consists of.
 */
#include "game/data/GameAudioData.h"

namespace Code {

void GameAudioData::Reflect(TypeBuilder<GameAudioData>& type) {
    type.With(StorageInfoAttribute("AudioConfig", "DefaultKey"))
        .Field("MusicVolume", &GameAudioData::MusicVolume)
        .Field("SoundVolume", &GameAudioData::SoundVolume)
        .Field("VibrateIsOff", &GameAudioData::VibrateIsOff);
}

}  // namespace Code
