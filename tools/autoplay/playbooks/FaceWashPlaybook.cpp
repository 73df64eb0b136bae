#include "autoplay/playbooks/FaceWashPlaybook.h"

#include <vector>

#include "autoplay/Player.h"
#include "autoplay/Strokes.h"
#include "engine/scene/SceneObject.h"

namespace Autoplay {

std::optional<Gesture> FaceWashPlaybook::Next(const Turn& turn) {
    const Eyes& screen = turn.Screen;
    if (screen.Button(Paths::Next) || screen.Button(Paths::StepComplete)) return std::nullopt;

    // Squeezing: the bottle is in hand and rings mark the spots still to do. The bottle is picked up where it is
    // seen and carried so that its nozzle comes onto the nearest ring.
    const Engine::Ref<Engine::SceneObject> bottle = screen.Find("FaceWash/Holder");
    const Engine::Ref<Engine::SceneObject> nozzle = screen.Find("Squeeze/Nozzle");
    if (bottle && nozzle) {
        const std::optional<Engine::Vec2> grip = screen.ScreenPoint(*bottle);
        const std::optional<Engine::Vec2> tip = screen.ScreenPoint(*nozzle);
        std::optional<Engine::Vec2> ring;
        if (const Engine::Ref<Engine::SceneObject> tips = screen.Find("FaceWash/Tips"); tips && grip && tip) {
            for (const Engine::Ref<Engine::SceneObject>& spot : screen.Within(*tips)) {
                if (spot == tips) continue;
                const std::optional<Engine::Vec2> at = screen.ScreenPoint(*spot);
                if (at && (!ring || glm::distance(*at, *tip) < glm::distance(*ring, *tip))) ring = at;
            }
        }
        if (!ring || !grip || !tip) return Gesture::Rest(0.2f);
        const Engine::Vec2 path[] = {*grip, *ring + (*grip - *tip)};
        const std::optional<Gesture> carry = Strokes::WorldDrag(screen, path, 600);
        // The squeeze and the drop take a moment before the bottle moves again.
        if (!carry) return Gesture::Rest(0.2f);
        Gesture squeeze = *carry;
        squeeze.Then(Gesture::Rest(1.0f));
        return squeeze;
    }

    // Rubbing: the hands are on the cheeks; a finger held on the face works them.
    if (const Engine::Ref<Engine::SceneObject> hands = screen.Find("FaceWash/Hands")) {
        const std::optional<Target> face = screen.WorldTarget(*hands);
        return face ? Gesture::Hold(face->Point, 1.5f) : Gesture::Rest(0.2f);
    }

    // Wiping: the sponge is in; sweep it over what is left of the lather.
    if (screen.IsShown("FaceWash/Sponge")) {
        const Engine::Ref<Engine::SceneObject> foam = screen.Find("FaceWash/Foam");
        const std::optional<Engine::Rect> area = foam ? screen.ScreenRect(*foam) : std::nullopt;
        if (!area) return Gesture::Rest(0.2f);
        const std::optional<Gesture> wipe = Strokes::WorldDrag(screen, Strokes::Sweep(*area, 40), 900);
        return wipe ? *wipe : Gesture::Rest(0.1f);
    }
    // No tool in hand: the cleanser is to be chosen from the list, which the player's own rule does.
    return std::nullopt;
}

}  // namespace Autoplay
