#include "autoplay/playbooks/FaceMaskPlaybook.h"

#include <vector>

#include "autoplay/Player.h"
#include "autoplay/Strokes.h"
#include "autoplay/playbooks/PeelAcross.h"

namespace Autoplay {

std::optional<Gesture> FaceMaskPlaybook::Next(const Turn& turn) {
    const Eyes& screen = turn.Screen;
    if (screen.Button(Paths::Next) || screen.Button(Paths::StepComplete)) return std::nullopt;
    const Engine::Ref<Engine::SceneObject> mask = screen.Find("FaceMask/Mask");
    if (!mask) return Gesture::Rest(0.2f);  // the jar is opening
    if (screen.IsShown("FaceMask/Tips")) {
        const std::optional<Engine::Rect> area = screen.ScreenRect(*mask);
        if (!area) return Gesture::Rest(0.1f);
        const std::optional<Gesture> smear = Strokes::WorldDrag(screen, Strokes::Sweep(*area, 40), 900);
        return smear ? *smear : Gesture::Rest(0.1f);
    }
    if (screen.IsShown("FaceMask/Holder")) return Gesture::Rest(0.2f);  // the mask settles
    // The whole mask shows: a drag of well over a third of the screen's width peels it.
    return PeelAcross(screen);
}

}  // namespace Autoplay
