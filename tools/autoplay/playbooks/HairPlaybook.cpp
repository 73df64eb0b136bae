#include "autoplay/playbooks/HairPlaybook.h"

#include "autoplay/Player.h"
#include "engine/scene/SceneObject.h"

namespace Autoplay {

namespace {

/// The make-over screen's reset button.
constexpr std::string_view Reset = "UIGame/Btn_/Reset";
/// Seconds that a hairstyle is given to go on before the reset button is looked for.
constexpr float PutOnSeconds = 3;

}  // namespace

bool ListShows(const Eyes& screen, std::string_view kind) {
    for (const Target& cell : Moves::ItemCells(screen)) {
        for (const Engine::Ref<Engine::SceneObject>& part : screen.Within(*cell.Object)) {
            const std::optional<std::string> picture = Eyes::PictureOf(*part);
            if (picture && picture->find(kind) != std::string::npos) return true;
        }
    }
    return false;
}

bool HairPlaybook::Recognises(const Eyes& screen) {
    return ListShows(screen, "_Hair_");
}

std::optional<Gesture> HairPlaybook::Next(const Turn& turn) {
    switch (_stage) {
        case Stage::Pick: {
            const std::optional<Gesture> tap = Moves::TapAnItem(turn);
            if (!tap) return Gesture::Rest(0.1f);
            // Half the time the player tries another style after this one.
            _stage = turn.Dice.OneIn(0.5f) ? Stage::Reset : Stage::Done;
            return tap;
        }
        case Stage::Reset:
            if (const std::optional<Target> button = turn.Screen.Button(Reset)) {
                _stage = Stage::PickAgain;
                return Gesture::Tap(button->Point).Describe("reset the hairstyle");
            }
            // The button comes with the style; a step that never shows it is played on as it is.
            if (turn.Seconds > PutOnSeconds) _stage = Stage::Done;
            return Gesture::Rest(0.1f);
        case Stage::PickAgain: {
            const std::optional<Gesture> tap = Moves::TapAnItem(turn);
            if (!tap) return Gesture::Rest(0.1f);
            _stage = Stage::Done;
            return tap;
        }
        case Stage::Done:
            break;
    }
    // The player's own rules take the next button.
    return std::nullopt;
}

}  // namespace Autoplay
