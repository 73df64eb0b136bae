/// Plays the foundation: once the bottle is open, holds the finger on each squeeze spot whose mark shows until its
/// drop is out (the bottle comes under the finger), and then rubs the sponge over the freckles until the step is
/// done.
#pragma once

#include <optional>
#include <string_view>

#include "autoplay/Playbook.h"

namespace Autoplay {

class FoundationPlaybook final : public Playbook {
public:
    static constexpr std::string_view Name = "foundation";
    /// The step is on screen while its bottle or sponge is shown on the rack.
    static bool Recognises(const Eyes& screen) { return screen.FindWith("FaceBaseProp") != nullptr; }

    std::optional<Gesture> Next(const Turn& turn) override;
};

}  // namespace Autoplay
