/*
 * Builds the shared peel drag from two points, with a rest to fall back on.
 */
#include "autoplay/playbooks/PeelAcross.h"

#include <vector>

#include "autoplay/Strokes.h"

namespace Autoplay {

Gesture PeelAcross(const Eyes& screen) {
    const Engine::Vec2 size = screen.ScreenSize();
    // On a screen 1000 wide this runs from x 200 to 800.
    const std::vector<Engine::Vec2> across{{size.x * 0.2f, size.y * 0.5f}, {size.x * 0.8f, size.y * 0.52f}};
    const std::optional<Gesture> peel = Strokes::WorldDrag(screen, Strokes::Densify(across, 20), 700);
    return peel ? *peel : Gesture::Rest(0.2f);
}

}  // namespace Autoplay
