/// The click that every button of the game's screens plays when it is tapped.
#pragma once

namespace Code {

void PlayButtonSound();

}  // namespace Code
