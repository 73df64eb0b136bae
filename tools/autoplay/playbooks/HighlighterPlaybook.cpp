#include "autoplay/playbooks/HighlighterPlaybook.h"

#include "autoplay/Player.h"
#include "autoplay/Strokes.h"

namespace Autoplay {

std::optional<Gesture> HighlighterPlaybook::Next(const Turn& turn) {
    const Eyes& screen = turn.Screen;
    if (screen.Button(Paths::Next) || screen.Button(Paths::StepComplete)) return std::nullopt;
    // The rings show once the brush is in play.
    const Engine::Ref<Engine::SceneObject> rings = screen.Find("FaceHighLight/Tips");
    if (!rings) return Gesture::Rest(0.1f);
    const std::optional<Engine::Rect> area = screen.ScreenRect(*rings);
    if (!area) return Gesture::Rest(0.1f);
    const std::optional<Gesture> brush = Strokes::WorldDrag(screen, Strokes::Sweep(*area, 45));
    return brush ? *brush : Gesture::Rest(0.1f);
}

}  // namespace Autoplay
