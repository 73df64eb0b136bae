/// Plays the clothes: picks an outfit from the list, and now and then a second one, as a player trying clothes on
/// would.
#pragma once

#include <optional>
#include <string_view>

#include "autoplay/Playbook.h"

namespace Autoplay {

class WearPlaybook final : public Playbook {
public:
    static constexpr std::string_view Name = "clothes";
    /// The step is on screen while the item list shows outfits.
    static bool Recognises(const Eyes& screen);

    std::optional<Gesture> Next(const Turn& turn) override;

private:
    /// Picks still to make.
    int _picks = 0;
    bool _decided = false;
};

}  // namespace Autoplay
