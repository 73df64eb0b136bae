/// Plays the face wash: takes the bottle to each marked spot so that its nozzle touches it, holds a finger on the
/// face while the hands rub, then sweeps the sponge over the lather until it is gone.
#pragma once

#include <optional>
#include <string_view>

#include "autoplay/Playbook.h"

namespace Autoplay {

class FaceWashPlaybook final : public Playbook {
public:
    static constexpr std::string_view Name = "face wash";
    /// The step is on screen while its tools are shown on the rack.
    static bool Recognises(const Eyes& screen) { return screen.FindWith("FaceWashProp") != nullptr; }

    std::optional<Gesture> Next(const Turn& turn) override;
};

}  // namespace Autoplay
