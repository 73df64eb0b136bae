#include "autoplay/playbooks/EyeBagPlaybook.h"

#include <string>
#include <vector>

#include "autoplay/Player.h"
#include "autoplay/Strokes.h"
#include "autoplay/playbooks/PeelAcross.h"

namespace Autoplay {

std::optional<Gesture> EyeBagPlaybook::Next(const Turn& turn) {
    const Eyes& screen = turn.Screen;
    if (screen.Button(Paths::Next) || screen.Button(Paths::StepComplete)) return std::nullopt;
    for (const char* side : {"R", "L"}) {
        // The area under the eye listens while its patch waits for the finger.
        const Engine::Ref<Engine::SceneObject> area = screen.Find(std::string("EyeBag/Area_") + side);
        const Engine::Ref<Engine::SceneObject> patch = screen.Find(std::string("EyeBag/Patch_") + side);
        if (!area || !patch) continue;
        const std::optional<Engine::Vec2> from = screen.ScreenPoint(*patch);
        const std::optional<Engine::Vec2> to = screen.ScreenPoint(*area);
        if (!from || !to) return Gesture::Rest(0.2f);
        const std::vector<Engine::Vec2> path{*from, *to};
        const std::optional<Gesture> place = Strokes::DragObject(screen, *patch, Strokes::Densify(path, 20), 500);
        return place ? *place : Gesture::Rest(0.2f);
    }
    if (!screen.IsShown("EyeBag/Patch_R") || !screen.IsShown("EyeBag/Patch_L")) return Gesture::Rest(0.2f);
    // Both patches lie under the eyes (or are on their way there, when the drag does nothing).
    return PeelAcross(screen).Then(Gesture::Rest(0.6f));
}

}  // namespace Autoplay
