/// Plays the eyeliner: leaves the pick of a liner to the player's own rule (a cell of the list), then, for each eye
/// whose dotted guide is shown, traces the liner back and forth until the eye is done; then lifts the finger, so
/// that the camera goes home.
#pragma once

#include <optional>
#include <string_view>

#include "autoplay/Playbook.h"

namespace Autoplay {

class EyeLinerPlaybook final : public Playbook {
public:
    static constexpr std::string_view Name = "eyeliner";
    /// The step is on screen while its pen is shown on the rack.
    static bool Recognises(const Eyes& screen) { return screen.FindWith("EyeLineProp") != nullptr; }

    std::optional<Gesture> Next(const Turn& turn) override;

private:
    /// The player has been let pick a liner.
    bool _picked = false;
};

}  // namespace Autoplay
