/// Plays the wound step: once the tweezers are in hand, scrubs over the blood inside its ring until it is gone; then
/// drags the plaster that slid in onto the dashed outline over the graze.
#pragma once

#include <optional>
#include <string_view>

#include "autoplay/Playbook.h"

namespace Autoplay {

class WoundPlaybook final : public Playbook {
public:
    static constexpr std::string_view Name = "wound";
    /// The step is on screen while its kit is shown on the rack.
    static bool Recognises(const Eyes& screen) { return screen.FindWith("FaceWoundProp") != nullptr; }

    std::optional<Gesture> Next(const Turn& turn) override;
};

}  // namespace Autoplay
