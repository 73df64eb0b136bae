/// How the chat, the salon talk and the stories type their texts: a character at a time, linear, rich-text tags
/// whole, with the typing sound looping on a source borrowed from the audio manager for as long as the typing runs.
#pragma once

#include <string>

#include "engine/async/Scope.h"
#include "engine/async/Seconds.h"
#include "engine/async/Tween.h"
#include "engine/ui/text/Label.h"
#include "game/Code.h"

namespace Code {

/// Empties `label` and types `text` into it over `duration`. The sound starts with the typing; the source goes back
/// to the audio manager when the typing completes or is killed, or when `owner` ends, whichever comes first, so a
/// screen that is closed mid-line leaves no sound looping. The tween belongs to `owner` and has the label as its
/// target. Without a sound source (the sound not set up) the text is typed silently.
Tween TypeWithSound(Scope& owner, Label& label, std::string text, Seconds duration);

}  // namespace Code
