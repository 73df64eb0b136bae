/// Plays the brow drawing once a brow is picked (the pencil shows only then; the pick is the player's own rule, a
/// cell of the list): for each brow whose dotted trail is shown, traces the brow back and forth until it is done.
#pragma once

#include <optional>
#include <string_view>

#include "autoplay/Playbook.h"

namespace Autoplay {

class BrowPencilPlaybook final : public Playbook {
public:
    static constexpr std::string_view Name = "brow pencil";
    /// The step is on screen, with a brow picked, while its pencil is shown on the rack.
    static bool Recognises(const Eyes& screen) { return screen.FindWith("EyeBrowDrawingProp") != nullptr; }

    std::optional<Gesture> Next(const Turn& turn) override;
};

}  // namespace Autoplay
