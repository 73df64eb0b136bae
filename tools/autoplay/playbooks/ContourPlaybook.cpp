#include "autoplay/playbooks/ContourPlaybook.h"

#include "autoplay/playbooks/BrushOver.h"

namespace Autoplay {

std::optional<Gesture> ContourPlaybook::Next(const Turn& turn) {
    // The marks show a second after the lid is off, once the brush may work.
    return BrushOver(turn, "FaceShadow/Hint");
}

}  // namespace Autoplay
