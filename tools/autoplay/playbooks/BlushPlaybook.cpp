#include "autoplay/playbooks/BlushPlaybook.h"

#include "autoplay/playbooks/BrushOver.h"

namespace Autoplay {

std::optional<Gesture> BlushPlaybook::Next(const Turn& turn) {
    // The rings show a second after the blush goes on, once the brush is in play.
    return BrushOver(turn, "FaceBlush/Tips");
}

}  // namespace Autoplay
