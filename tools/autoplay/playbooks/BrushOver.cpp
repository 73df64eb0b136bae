/*
 * Plans one sweep from what the screen shows at this moment and remembers nothing between turns.
 */
#include "autoplay/playbooks/BrushOver.h"

#include "autoplay/Player.h"
#include "autoplay/Strokes.h"

namespace Autoplay {

std::optional<Gesture> BrushOver(const Turn& turn, std::string_view marks) {
    const Eyes& screen = turn.Screen;
    // Tested before the marks, so marks still on screen cannot hold back the next button.
    if (screen.Button(Paths::Next) || screen.Button(Paths::StepComplete)) return std::nullopt;
    const Engine::Ref<Engine::SceneObject> shown = screen.Find(marks);
    if (!shown) return Gesture::Rest(0.1f);
    const std::optional<Engine::Rect> area = screen.ScreenRect(*shown);
    if (!area) return Gesture::Rest(0.1f);
    const std::optional<Gesture> brush = Strokes::WorldDrag(screen, Strokes::Sweep(*area, 45));
    return brush ? *brush : Gesture::Rest(0.1f);
}

}  // namespace Autoplay
