#include "autoplay/playbooks/ScarPlaybook.h"

#include "autoplay/Player.h"
#include "autoplay/Strokes.h"

namespace Autoplay {

std::optional<Gesture> ScarPlaybook::Next(const Turn& turn) {
    const Eyes& screen = turn.Screen;
    if (screen.Button(Paths::Next) || screen.Button(Paths::StepComplete)) return std::nullopt;
    const Engine::Ref<Engine::SceneObject> scars = screen.Find("FaceScar/Scars");
    const std::optional<Engine::Rect> picture = scars ? screen.ScreenRect(*scars) : std::nullopt;
    // The sparkles show round the side to treat, once the camera is close; the side's scar is the picture's part
    // about them.
    for (const char* side : {"FaceScar/Sparkles_R", "FaceScar/Sparkles_L"}) {
        const Engine::Ref<Engine::SceneObject> sparkles = screen.Find(side);
        if (!sparkles || !picture) continue;
        const std::optional<Engine::Vec2> centre = screen.ScreenPoint(*sparkles);
        if (!centre) continue;
        const float reach = screen.ScreenSize().x * 0.22f;
        const Engine::Rect around{centre->x - reach, picture->y, 2 * reach, picture->height};
        if (const std::optional<Gesture> scrub = Strokes::WorldDrag(screen, Strokes::Sweep(around, 24), 700)) {
            return *scrub;
        }
    }
    // The camera is on its way, or waits for the finger to lift.
    return Gesture::Rest(0.2f);
}

}  // namespace Autoplay
