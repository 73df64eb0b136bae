#include "autoplay/playbooks/AccessoriesPlaybook.h"

#include "autoplay/playbooks/HairPlaybook.h"

namespace Autoplay {

namespace {

/// Taps a player makes before looking for the next button: items of a few groups, and perhaps one tapped twice.
constexpr int Taps = 4;

}  // namespace

bool AccessoriesPlaybook::Recognises(const Eyes& screen) {
    return ListShows(screen, "_Earrings_");
}

std::optional<Gesture> AccessoriesPlaybook::Next(const Turn& turn) {
    if (_taps >= Taps) return std::nullopt;
    const std::optional<Gesture> tap = Moves::TapAnItem(turn);
    if (!tap) return Gesture::Rest(0.1f);
    ++_taps;
    return tap;
}

}  // namespace Autoplay
