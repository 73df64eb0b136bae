/// Plays the hairstyle: picks a hairstyle from the list; now and then takes it off again with the reset button and
/// picks another, as a player trying styles on would.
#pragma once

#include <optional>
#include <string_view>

#include "autoplay/Playbook.h"

namespace Autoplay {

class HairPlaybook final : public Playbook {
public:
    static constexpr std::string_view Name = "hairstyle";
    /// The step is on screen while the item list shows hairstyles.
    static bool Recognises(const Eyes& screen);

    std::optional<Gesture> Next(const Turn& turn) override;

private:
    enum class Stage { Pick, Reset, PickAgain, Done };
    Stage _stage = Stage::Pick;
};

/// Whether the make-over screen's item list shows icons whose address holds `kind` ("_Hair_").
bool ListShows(const Eyes& screen, std::string_view kind);

}  // namespace Autoplay
