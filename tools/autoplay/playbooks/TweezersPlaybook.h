/// Plays the brow trimming: for each brow whose dashed ring is shown, sweeps the tweezers back and forth over the
/// stray hairs round it until they are gone.
#pragma once

#include <optional>
#include <string_view>

#include "autoplay/Playbook.h"

namespace Autoplay {

class TweezersPlaybook final : public Playbook {
public:
    static constexpr std::string_view Name = "tweezers";
    /// The step is on screen, while its tweezers are shown on the rack.
    static bool Recognises(const Eyes& screen) { return screen.FindWith("EyeBrowShapingProp") != nullptr; }

    std::optional<Gesture> Next(const Turn& turn) override;
};

}  // namespace Autoplay
