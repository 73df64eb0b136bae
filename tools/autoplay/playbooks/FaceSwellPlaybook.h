/// Plays the swelling: carries the ice bag onto the swollen cheek and waits while it presses on, then rubs the
/// massage device back and forth over the swelling until it is gone.
#pragma once

#include <optional>
#include <string_view>

#include "autoplay/Playbook.h"

namespace Autoplay {

class FaceSwellPlaybook final : public Playbook {
public:
    static constexpr std::string_view Name = "swelling";
    /// The step is on screen while its tools are shown on the rack.
    static bool Recognises(const Eyes& screen) { return screen.FindWith("FaceSwellProp") != nullptr; }

    std::optional<Gesture> Next(const Turn& turn) override;

private:
    /// The bag has been laid on once: it then presses itself on, and is not carried again.
    bool _laid = false;
};

}  // namespace Autoplay
