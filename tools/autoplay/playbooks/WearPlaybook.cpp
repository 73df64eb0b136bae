#include "autoplay/playbooks/WearPlaybook.h"

#include <utility>

#include "autoplay/playbooks/HairPlaybook.h"

namespace Autoplay {

namespace {

/// Seconds between two picks: the first outfit is seen on before the next.
constexpr float Between = 1;

}  // namespace

bool WearPlaybook::Recognises(const Eyes& screen) {
    return ListShows(screen, "_Wear_");
}

std::optional<Gesture> WearPlaybook::Next(const Turn& turn) {
    if (!std::exchange(_decided, true)) _picks = turn.Dice.OneIn(0.5f) ? 2 : 1;
    if (_picks == 0) return std::nullopt;
    const std::optional<Gesture> tap = Moves::TapAnItem(turn);
    if (!tap) return Gesture::Rest(0.1f);
    if (--_picks == 0) return tap;
    Gesture pick = *tap;
    return pick.Then(Gesture::Rest(Between));
}

}  // namespace Autoplay
