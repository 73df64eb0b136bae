/// Plays the concealer step: drags the pen's tip onto each ring as it shows, then scrubs the brush over each mark of
/// concealer until all are blended.
#pragma once

#include <optional>
#include <string_view>

#include "autoplay/Playbook.h"

namespace Autoplay {

class ConcealerPlaybook final : public Playbook {
public:
    static constexpr std::string_view Name = "concealer";
    /// The step is on screen while its kit is shown on the rack.
    static bool Recognises(const Eyes& screen) { return screen.FindWith("FaceCoverProp") != nullptr; }

    std::optional<Gesture> Next(const Turn& turn) override;
};

}  // namespace Autoplay
