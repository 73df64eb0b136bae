/// Plays the accessories: puts a few items on from the list, as a player trying them would, now and then taking one
/// off again with a second tap, and leaves the next button to the player's own rules.
#pragma once

#include <optional>
#include <string_view>

#include "autoplay/Playbook.h"

namespace Autoplay {

class AccessoriesPlaybook final : public Playbook {
public:
    static constexpr std::string_view Name = "accessories";
    /// The step is on screen while the item list shows earrings.
    static bool Recognises(const Eyes& screen);

    std::optional<Gesture> Next(const Turn& turn) override;

private:
    /// Taps made so far.
    int _taps = 0;
};

}  // namespace Autoplay
