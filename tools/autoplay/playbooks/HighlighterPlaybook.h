/// Plays the highlighter: brushes back and forth over the hint rings on the cheekbones until the step is done.
#pragma once

#include <optional>
#include <string_view>

#include "autoplay/Playbook.h"

namespace Autoplay {

class HighlighterPlaybook final : public Playbook {
public:
    static constexpr std::string_view Name = "highlighter";
    /// The step is on screen while its brush is shown on the rack.
    static bool Recognises(const Eyes& screen) { return screen.FindWith("FaceHighLightProp") != nullptr; }

    std::optional<Gesture> Next(const Turn& turn) override;
};

}  // namespace Autoplay
