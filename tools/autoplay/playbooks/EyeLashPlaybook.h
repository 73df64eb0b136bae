/// Plays the eyelashes once a style is picked (the tools show only then; the pick is the player's own rule, a cell of
/// the list): whenever a placement's dotted guide shows, drags the tool that waits beside the eye onto it, and lets
/// the tool set the lashes on.
#pragma once

#include <optional>
#include <string_view>

#include "autoplay/Playbook.h"

namespace Autoplay {

class EyeLashPlaybook final : public Playbook {
public:
    static constexpr std::string_view Name = "eyelashes";
    /// The step is on screen, with a style picked, while its tools are shown on the rack.
    static bool Recognises(const Eyes& screen) { return screen.FindWith("EyeLashProp") != nullptr; }

    std::optional<Gesture> Next(const Turn& turn) override;
};

}  // namespace Autoplay
