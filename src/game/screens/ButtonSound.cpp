/*
 * Plays the button clip through the shared audio manager.
 */
#include "game/screens/ButtonSound.h"

#include "game/config/ClipType.h"
#include "game/managers/GameAudioManager.h"

namespace Code {

void PlayButtonSound() {
    GameAudioManager::Instance().PlaySound(ClipType::Button);
}

}  // namespace Code
