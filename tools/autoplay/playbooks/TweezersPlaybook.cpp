/*
 * Passes each turn to DrawSides with the name prefixes of rings and stray hairs.
 */
#include "autoplay/playbooks/TweezersPlaybook.h"

#include "autoplay/playbooks/DrawSides.h"

namespace Autoplay {

std::optional<Gesture> TweezersPlaybook::Next(const Turn& turn) {
    return DrawSides(turn, "EyeBrowShaping/Tips_", "EyeBrowShaping/Strays_");
}

}  // namespace Autoplay
