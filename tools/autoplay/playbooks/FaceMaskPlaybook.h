/// Plays the face mask once the jar has opened (the mask pick is the player's own rule, a cell of the list): while
/// the dotted outline of the mask shows, sweeps the applicator back and forth over the mask, which it reveals; once
/// the mask shows whole and the applicator has gone, drags across the middle of the screen to peel it off.
#pragma once

#include <optional>
#include <string_view>

#include "autoplay/Playbook.h"

namespace Autoplay {

class FaceMaskPlaybook final : public Playbook {
public:
    static constexpr std::string_view Name = "face mask";
    /// The step is on screen while its tool is shown on the rack.
    static bool Recognises(const Eyes& screen) { return screen.FindWith("FaceMaskProp") != nullptr; }

    std::optional<Gesture> Next(const Turn& turn) override;
};

}  // namespace Autoplay
