#include "autoplay/playbooks/EyeLashPlaybook.h"

#include <string>

#include "autoplay/Player.h"
#include "autoplay/Strokes.h"

namespace Autoplay {

std::optional<Gesture> EyeLashPlaybook::Next(const Turn& turn) {
    const Eyes& screen = turn.Screen;
    if (screen.Button(Paths::Next) || screen.Button(Paths::StepComplete)) return std::nullopt;
    for (const char* placement : {"UR", "LR", "UL", "LL"}) {
        const Engine::Ref<Engine::SceneObject> guide = screen.Find(std::string("EyeLash/Tip_") + placement);
        const Engine::Ref<Engine::SceneObject> tool = screen.Find(std::string("EyeLash/Holder_") + placement);
        if (!guide || !tool) continue;
        // The tool waits beside the eye; onto the middle of the guide with it.
        const std::optional<Engine::Vec2> target = screen.ScreenPoint(*guide);
        if (!target) return Gesture::Rest(0.1f);
        const Engine::Vec2 path[] = {*target};
        const std::optional<Gesture> drag = Strokes::DragObject(screen, *tool, path);
        return drag ? *drag : Gesture::Rest(0.1f);
    }
    // A placement is being set on, or the camera is on its way.
    return Gesture::Rest(0.2f);
}

}  // namespace Autoplay
