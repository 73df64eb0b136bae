#include "autoplay/playbooks/WoundPlaybook.h"

#include "autoplay/Player.h"
#include "autoplay/Strokes.h"

namespace Autoplay {

std::optional<Gesture> WoundPlaybook::Next(const Turn& turn) {
    const Eyes& screen = turn.Screen;
    if (screen.Button(Paths::Next) || screen.Button(Paths::StepComplete)) return std::nullopt;
    // The tweezers are in hand once they have left the jar (they stand on the rack itself then).
    const Engine::Ref<Engine::SceneObject> blood = screen.Find("FaceWound/Blood");
    if (screen.Find("FaceWound/Tweezers") && screen.IsShown("FaceWound/BloodTips") && blood) {
        if (const std::optional<Engine::Rect> area = screen.ScreenRect(*blood)) {
            if (const std::optional<Gesture> wipe = Strokes::WorldDrag(screen, Strokes::Sweep(*area, 14), 600)) {
                return *wipe;
            }
        }
    }
    // The plaster is in hand once it has left its place over the graze; it goes onto the outline.
    const Engine::Ref<Engine::SceneObject> backing = screen.Find("FaceWound/Backing");
    const Engine::Ref<Engine::SceneObject> outline = screen.Find("FaceWound/Outline");
    if (backing && outline) {
        const std::optional<Engine::Vec2> onto = screen.ScreenPoint(*outline);
        if (onto) {
            const Engine::Vec2 path[] = {*onto};
            if (const std::optional<Gesture> drag = Strokes::DragObject(screen, *backing, path)) return *drag;
        }
    }
    // The jar, the tweezers or the plaster are on their way.
    return Gesture::Rest(0.2f);
}

}  // namespace Autoplay
