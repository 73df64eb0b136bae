/// Plays the nose strip once a strip is picked (the pick is the player's own rule, a cell of the list): drags the
/// strip in hand onto the nose, holds a finger down beside the nose while the press mark shows, and once the strip
/// is dry drags across the middle of the screen to peel it off.
#pragma once

#include <optional>
#include <string_view>

#include "autoplay/Playbook.h"

namespace Autoplay {

class NoseStripPlaybook final : public Playbook {
public:
    static constexpr std::string_view Name = "nose strip";
    /// The step is on screen while its tool is shown on the rack.
    static bool Recognises(const Eyes& screen) { return screen.FindWith("NoseBlackheadProp") != nullptr; }

    std::optional<Gesture> Next(const Turn& turn) override;
};

}  // namespace Autoplay
