/// The hints that a red dot on a home-screen button can stand for; the saved hint map is keyed by their numbers.
#pragma once

namespace Code {

enum class RedDotHint { Picture2Album = 0, Character2Guest = 1, Home2Rooms = 2 };

}  // namespace Code
