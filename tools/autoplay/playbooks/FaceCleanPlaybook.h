/// Plays the cleansing: waits while the sprayer wets the pad, then rubs the pad back and forth over the grime on
/// the face until it is gone.
#pragma once

#include <optional>
#include <string_view>

#include "autoplay/Playbook.h"

namespace Autoplay {

class FaceCleanPlaybook final : public Playbook {
public:
    static constexpr std::string_view Name = "cleansing";
    /// The step is on screen while its pad is shown on the rack.
    static bool Recognises(const Eyes& screen) { return screen.FindWith("FaceCleanProp") != nullptr; }

    std::optional<Gesture> Next(const Turn& turn) override;
};

}  // namespace Autoplay
