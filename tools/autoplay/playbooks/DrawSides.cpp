/*
 * Picks a side afresh on each turn from the hints on screen, so no progress is stored and the move
 * to the other side follows the hints alone.
 */
#include "autoplay/playbooks/DrawSides.h"

#include <string>

#include "autoplay/Player.h"
#include "autoplay/Strokes.h"

namespace Autoplay {

std::optional<Gesture> DrawSides(const Turn& turn, std::string_view hint, std::string_view layer) {
    const Eyes& screen = turn.Screen;
    if (screen.Button(Paths::Next) || screen.Button(Paths::StepComplete)) return std::nullopt;
    for (const char* side : {"R", "L"}) {
        if (!screen.IsShown(std::string(hint) + side)) continue;
        const Engine::Ref<Engine::SceneObject> shown = screen.Find(std::string(layer) + side);
        const std::optional<Engine::Rect> area = shown ? screen.ScreenRect(*shown) : std::nullopt;
        // Returns instead of trying the other side: while the R hint shows, L waits, even if R has
        // no area yet.
        if (!area) return Gesture::Rest(0.1f);
        const std::optional<Gesture> trace = Strokes::WorldDrag(screen, Strokes::Sweep(*area, 26), 700);
        return trace ? *trace : Gesture::Rest(0.1f);
    }
    return Gesture::Rest(0.2f);
}

}  // namespace Autoplay
