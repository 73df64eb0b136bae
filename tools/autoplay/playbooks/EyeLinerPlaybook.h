/// Plays the eyeliner once a liner is picked (the pen shows only then; the pick is the player's own rule, a cell of
/// the list): for each eye whose dotted guide is shown, traces the liner back and forth until the eye is done, and
/// lifts the finger, so that the camera goes home.
#pragma once

#include <optional>
#include <string_view>

#include "autoplay/Playbook.h"

namespace Autoplay {

class EyeLinerPlaybook final : public Playbook {
public:
    static constexpr std::string_view Name = "eyeliner";
    /// The step is on screen, with a liner picked, while its pen is shown on the rack.
    static bool Recognises(const Eyes& screen) { return screen.FindWith("EyeLineProp") != nullptr; }

    std::optional<Gesture> Next(const Turn& turn) override;
};

}  // namespace Autoplay
