/// Plays the contour: once the compact is open and the brush has come, brushes back and forth over the marks in the
/// cheek hollows until the step is done.
#pragma once

#include <optional>
#include <string_view>

#include "autoplay/Playbook.h"

namespace Autoplay {

class ContourPlaybook final : public Playbook {
public:
    static constexpr std::string_view Name = "contour";
    /// The step is on screen while its compact is shown on the rack.
    static bool Recognises(const Eyes& screen) { return screen.FindWith("FaceShadowProp") != nullptr; }

    std::optional<Gesture> Next(const Turn& turn) override;
};

}  // namespace Autoplay
