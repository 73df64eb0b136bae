/// Plays the mole step: scrubs over the mole inside the first hint ring that shows until every mole is gone.
#pragma once

#include <optional>
#include <string_view>

#include "autoplay/Playbook.h"

namespace Autoplay {

class MolePlaybook final : public Playbook {
public:
    static constexpr std::string_view Name = "moles";
    /// The step is on screen while its wand is shown on the rack.
    static bool Recognises(const Eyes& screen) { return screen.FindWith("FaceNevusProp") != nullptr; }

    std::optional<Gesture> Next(const Turn& turn) override;
};

}  // namespace Autoplay
