/// Plays the scar step: scrubs over the scar of the side whose sparkles show, right then left, until both are gone.
#pragma once

#include <optional>
#include <string_view>

#include "autoplay/Playbook.h"

namespace Autoplay {

class ScarPlaybook final : public Playbook {
public:
    static constexpr std::string_view Name = "scars";
    /// The step is on screen while its roller is shown on the rack.
    static bool Recognises(const Eyes& screen) { return screen.FindWith("FaceScarProp") != nullptr; }

    std::optional<Gesture> Next(const Turn& turn) override;
};

}  // namespace Autoplay
