/// Plays the eye bags: drags each patch, as it waits, to the area under its eye, and once both lie in place drags
/// across the middle of the screen to peel them off.
#pragma once

#include <optional>
#include <string_view>

#include "autoplay/Playbook.h"

namespace Autoplay {

class EyeBagPlaybook final : public Playbook {
public:
    static constexpr std::string_view Name = "eye bags";
    /// The step is on screen while its tool is shown on the rack.
    static bool Recognises(const Eyes& screen) { return screen.FindWith("EyeBagProp") != nullptr; }

    std::optional<Gesture> Next(const Turn& turn) override;
};

}  // namespace Autoplay
