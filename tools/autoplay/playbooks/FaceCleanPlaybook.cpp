/*
 * Decides each turn afresh from what the screen shows and keeps no state between calls. A next or
 * step-complete button ends the playbook's part. Missing grime, a hidden pad or a sweep that
 * cannot be built all give a short rest, so the next turn looks again.
 */
#include "autoplay/playbooks/FaceCleanPlaybook.h"

#include "autoplay/Player.h"
#include "autoplay/Strokes.h"
#include "engine/scene/SceneObject.h"

namespace Autoplay {

std::optional<Gesture> FaceCleanPlaybook::Next(const Turn& turn) {
    const Eyes& screen = turn.Screen;
    if (screen.Button(Paths::Next) || screen.Button(Paths::StepComplete)) return std::nullopt;
    // The sprayer is still at work while it is seen.
    if (screen.IsShown("FaceClean/Water")) return Gesture::Rest(0.2f);
    const Engine::Ref<Engine::SceneObject> dirt = screen.Find("FaceClean/Dirt");
    const std::optional<Engine::Rect> area = dirt ? screen.ScreenRect(*dirt) : std::nullopt;
    if (!area || !screen.IsShown("FaceClean/Pad")) return Gesture::Rest(0.2f);
    const std::optional<Gesture> rub = Strokes::WorldDrag(screen, Strokes::Sweep(*area, 60), 900);
    return rub ? *rub : Gesture::Rest(0.1f);
}

}  // namespace Autoplay
