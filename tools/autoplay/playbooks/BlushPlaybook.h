/// Plays the blush once a blush is picked (the brush shows only then; the pick is the player's own rule, a cell of
/// the list): brushes back and forth over the hint rings on the cheeks until the step is done.
#pragma once

#include <optional>
#include <string_view>

#include "autoplay/Playbook.h"

namespace Autoplay {

class BlushPlaybook final : public Playbook {
public:
    static constexpr std::string_view Name = "blush";
    /// The step is on screen, with a blush picked, while its brush is shown on the rack.
    static bool Recognises(const Eyes& screen) { return screen.FindWith("FaceBlushProp") != nullptr; }

    std::optional<Gesture> Next(const Turn& turn) override;
};

}  // namespace Autoplay
