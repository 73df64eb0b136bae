#include "autoplay/playbooks/NoseStripPlaybook.h"

#include <vector>

#include "autoplay/Player.h"
#include "autoplay/Strokes.h"
#include "autoplay/playbooks/PeelAcross.h"

namespace Autoplay {

std::optional<Gesture> NoseStripPlaybook::Next(const Turn& turn) {
    const Eyes& screen = turn.Screen;
    if (screen.Button(Paths::Next) || screen.Button(Paths::StepComplete)) return std::nullopt;
    const Engine::Ref<Engine::SceneObject> holder = screen.Find("NoseBlackhead/Holder");
    const Engine::Ref<Engine::SceneObject> nose = screen.Find("NoseBlackhead/Nose");
    if (holder && nose) {
        const std::optional<Engine::Vec2> from = screen.ScreenPoint(*holder);
        const std::optional<Engine::Vec2> to = screen.ScreenPoint(*nose);
        if (!from || !to) return Gesture::Rest(0.2f);
        const std::vector<Engine::Vec2> path{*from, *to};
        const std::optional<Gesture> place = Strokes::DragObject(screen, *holder, Strokes::Densify(path, 20), 500);
        return place ? *place : Gesture::Rest(0.2f);
    }
    if (const Engine::Ref<Engine::SceneObject> mark = screen.Find("NoseBlackhead/Point")) {
        // Pressed anywhere the world takes a touch: below the nose, beside the strip.
        const std::optional<Engine::Vec2> on = screen.ScreenPoint(*mark);
        if (!on) return Gesture::Rest(0.2f);
        const Engine::Vec2 at = *on + Engine::Vec2(0, -120);
        return screen.IsClear(at) ? Gesture::Hold(at, 1) : Gesture::Rest(0.2f);
    }
    const Engine::Ref<Engine::SceneObject> strip = screen.Find("NoseBlackhead/Strip");
    if (!strip || screen.Find("NoseBlackhead/Hand")) return Gesture::Rest(0.2f);
    // The strip is dry: a drag of well over a third of the screen's width peels it.
    return PeelAcross(screen);
}

}  // namespace Autoplay
