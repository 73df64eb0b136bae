#include "autoplay/playbooks/MolePlaybook.h"

#include <string>

#include "autoplay/Player.h"
#include "autoplay/Strokes.h"

namespace Autoplay {

std::optional<Gesture> MolePlaybook::Next(const Turn& turn) {
    const Eyes& screen = turn.Screen;
    if (screen.Button(Paths::Next) || screen.Button(Paths::StepComplete)) return std::nullopt;
    // A ring shows round each mole still to go, once the wand is in play.
    for (int mole = 0; mole < 8; ++mole) {
        const Engine::Ref<Engine::SceneObject> ring = screen.Find("FaceNevus/Tip" + std::to_string(mole));
        if (!ring) continue;
        const std::optional<Engine::Rect> area = screen.ScreenRect(*ring);
        if (!area) continue;
        // The mole sits in the middle half of its ring.
        const Engine::Rect inner{area->x + area->width / 4, area->y + area->height / 4, area->width / 2,
                                 area->height / 2};
        if (const std::optional<Gesture> scrub = Strokes::WorldDrag(screen, Strokes::Sweep(inner, 10), 500)) {
            return *scrub;
        }
    }
    // The wand is on its way, or the last mole has just gone.
    return Gesture::Rest(0.2f);
}

}  // namespace Autoplay
