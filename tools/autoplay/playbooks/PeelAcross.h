/// What the peel-off steps' playbooks share: the drag across the middle of the screen, well over a third of its
/// width, that peels a sheet off the face.
#pragma once

#include <optional>

#include "autoplay/Eyes.h"
#include "autoplay/Gesture.h"

namespace Autoplay {

/// The drag, over the parts of its path that the world takes a touch at; a short rest when none does.
Gesture PeelAcross(const Eyes& screen);

}  // namespace Autoplay
