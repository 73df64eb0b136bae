#include "autoplay/playbooks/EyeLinerPlaybook.h"

#include "autoplay/Player.h"
#include "autoplay/Strokes.h"

namespace Autoplay {

std::optional<Gesture> EyeLinerPlaybook::Next(const Turn& turn) {
    const Eyes& screen = turn.Screen;
    if (screen.Button(Paths::Next) || screen.Button(Paths::StepComplete)) return std::nullopt;
    for (const char* side : {"R", "L"}) {
        if (!screen.IsShown(std::string("EyeLine/Tips_") + side)) continue;
        // The guide shows while its eye can be drawn: trace over the whole liner, which the painter reveals.
        const Engine::Ref<Engine::SceneObject> liner = screen.Find(std::string("EyeLine_") + side);
        const std::optional<Engine::Rect> area = liner ? screen.ScreenRect(*liner) : std::nullopt;
        if (!area) return Gesture::Rest(0.1f);
        const std::optional<Gesture> trace = Strokes::WorldDrag(screen, Strokes::Sweep(*area, 26), 700);
        return trace ? *trace : Gesture::Rest(0.1f);
    }
    // A liner is being put on, or the camera is on its way.
    return Gesture::Rest(0.2f);
}

}  // namespace Autoplay
