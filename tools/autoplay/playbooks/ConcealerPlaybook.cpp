#include "autoplay/playbooks/ConcealerPlaybook.h"

#include <string>

#include "autoplay/Player.h"
#include "autoplay/Strokes.h"

namespace Autoplay {

std::optional<Gesture> ConcealerPlaybook::Next(const Turn& turn) {
    const Eyes& screen = turn.Screen;
    if (screen.Button(Paths::Next) || screen.Button(Paths::StepComplete)) return std::nullopt;
    // One ring shows at a time once the pen is uncapped: its tip goes onto it.
    const Engine::Ref<Engine::SceneObject> pen = screen.Find("FaceCover/Pen");
    if (pen && !screen.IsShown("FaceCover/Pen/Cap")) {
        for (int circle = 0; circle < 8; ++circle) {
            const Engine::Ref<Engine::SceneObject> ring = screen.Find("FaceCover/Circle" + std::to_string(circle));
            const std::optional<Engine::Vec2> onto = ring ? screen.ScreenPoint(*ring) : std::nullopt;
            if (!onto) continue;
            const Engine::Vec2 path[] = {*onto};
            if (const std::optional<Gesture> dab = Strokes::DragObject(screen, *pen, path)) return *dab;
        }
    }
    // With the brush in hand, each mark still there is scrubbed away.
    if (screen.IsShown("FaceCover/Brush")) {
        if (const Engine::Ref<Engine::SceneObject> marks = screen.Find("FaceCover/Marks")) {
            for (const Engine::Ref<Engine::SceneObject>& mark : screen.Within(*marks)) {
                if (mark.Get() == marks.Get()) continue;
                const std::optional<Engine::Rect> area = screen.ScreenRect(*mark);
                if (!area) continue;
                if (const std::optional<Gesture> blend = Strokes::WorldDrag(screen, Strokes::Sweep(*area, 6), 300)) {
                    return *blend;
                }
            }
        }
    }
    // The pen or the brush is on its way, or a dab is settling.
    return Gesture::Rest(0.2f);
}

}  // namespace Autoplay
