#include "autoplay/playbooks/HighlighterPlaybook.h"

#include "autoplay/playbooks/BrushOver.h"

namespace Autoplay {

std::optional<Gesture> HighlighterPlaybook::Next(const Turn& turn) {
    // The rings show once the brush is in play.
    return BrushOver(turn, "FaceHighLight/Tips");
}

}  // namespace Autoplay
