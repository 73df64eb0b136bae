/// What the playbooks of the brushed steps share: brushing back and forth over the hint marks that show where to
/// brush, until the step offers its next button.
#pragma once

#include <optional>
#include <string_view>

#include "autoplay/Playbook.h"

namespace Autoplay {

/// The next sweep over the marks at `marks` (a path as `Eyes::Find` takes it); a short rest while they are not
/// shown; nothing once the step is done, so that the player's own rules take the next button.
std::optional<Gesture> BrushOver(const Turn& turn, std::string_view marks);

}  // namespace Autoplay
