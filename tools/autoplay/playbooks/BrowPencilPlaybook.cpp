/*
 * Leaves each turn to DrawSides, giving it the brow's hint and layer.
 */
#include "autoplay/playbooks/BrowPencilPlaybook.h"

#include "autoplay/playbooks/DrawSides.h"

namespace Autoplay {

std::optional<Gesture> BrowPencilPlaybook::Next(const Turn& turn) {
    return DrawSides(turn, "EyeBrowDrawing/Tips_", "EyeBrow");
}

}  // namespace Autoplay
