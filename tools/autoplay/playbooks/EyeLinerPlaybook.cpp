#include "autoplay/playbooks/EyeLinerPlaybook.h"

#include "autoplay/playbooks/DrawSides.h"

namespace Autoplay {

std::optional<Gesture> EyeLinerPlaybook::Next(const Turn& turn) {
    // The dotted guide shows while its eye can be drawn; the liner is revealed under the pen.
    return DrawSides(turn, "EyeLine/Tips_", "EyeLine_");
}

}  // namespace Autoplay
