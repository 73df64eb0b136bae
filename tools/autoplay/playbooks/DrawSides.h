/// What the playbooks of the two-sided steps share (liner, brows, trimming): for the side of the face whose hint is
/// shown, the R side first, tracing back and forth over that side's layer, which the tool reveals or wipes away.
#pragma once

#include <optional>
#include <string_view>

#include "autoplay/Playbook.h"

namespace Autoplay {

/// The next trace over the layer at `layer` + "R" or "L" (paths as `Eyes::Find` takes them) while the hint at
/// `hint` + the same side is shown; a short rest while none is (a look is being put on, or the camera is on its
/// way); nothing once the step is done, so that the player's own rules take the next button.
std::optional<Gesture> DrawSides(const Turn& turn, std::string_view hint, std::string_view layer);

}  // namespace Autoplay
