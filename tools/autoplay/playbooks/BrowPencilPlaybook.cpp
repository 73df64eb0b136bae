#include "autoplay/playbooks/BrowPencilPlaybook.h"

#include "autoplay/Player.h"
#include "autoplay/Strokes.h"

namespace Autoplay {

std::optional<Gesture> BrowPencilPlaybook::Next(const Turn& turn) {
    const Eyes& screen = turn.Screen;
    if (screen.Button(Paths::Next) || screen.Button(Paths::StepComplete)) return std::nullopt;
    for (const char* side : {"R", "L"}) {
        if (!screen.IsShown(std::string("EyeBrowDrawing/Tips_") + side)) continue;
        // The trail shows while its brow can be drawn: trace over the whole brow, which the pencil reveals.
        const Engine::Ref<Engine::SceneObject> brow = screen.Find(std::string("EyeBrow") + side);
        const std::optional<Engine::Rect> area = brow ? screen.ScreenRect(*brow) : std::nullopt;
        if (!area) return Gesture::Rest(0.1f);
        const std::optional<Gesture> trace = Strokes::WorldDrag(screen, Strokes::Sweep(*area, 26), 700);
        return trace ? *trace : Gesture::Rest(0.1f);
    }
    // A brow is being put on, or the camera is on its way.
    return Gesture::Rest(0.2f);
}

}  // namespace Autoplay
