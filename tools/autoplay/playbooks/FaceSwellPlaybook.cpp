/*
 * Picks one gesture a turn from which tool can be found, with the swelling's screen rectangle as
 * the target for both. The bag is looked for before the device, so rubbing starts only once the
 * bag is no longer found.
 */
#include "autoplay/playbooks/FaceSwellPlaybook.h"

#include "autoplay/Player.h"
#include "autoplay/Strokes.h"
#include "engine/scene/SceneObject.h"

namespace Autoplay {

std::optional<Gesture> FaceSwellPlaybook::Next(const Turn& turn) {
    const Eyes& screen = turn.Screen;
    if (screen.Button(Paths::Next) || screen.Button(Paths::StepComplete)) return std::nullopt;
    const Engine::Ref<Engine::SceneObject> swelling = screen.Find("FaceSwell/Base");
    const std::optional<Engine::Rect> area = swelling ? screen.ScreenRect(*swelling) : std::nullopt;
    if (!area) return Gesture::Rest(0.2f);
    const Engine::Vec2 middle{area->x + area->width / 2, area->y + area->height / 2};

    if (const Engine::Ref<Engine::SceneObject> bag = screen.Find("FaceSwell/IceBag")) {
        if (_laid) return Gesture::Rest(0.3f);
        const std::optional<Engine::Vec2> at = screen.ScreenPoint(*bag);
        if (!at) return Gesture::Rest(0.2f);
        const Engine::Vec2 path[] = {*at, middle};
        const std::optional<Gesture> carry = Strokes::WorldDrag(screen, path, 600);
        if (!carry) return Gesture::Rest(0.2f);
        // Set only after the drag could be built, so a turn that fails earlier leaves the bag to
        // be tried again.
        _laid = true;
        return carry;
    }
    if (screen.IsShown("FaceSwell/Device")) {
        // The middle half of the swelling: for x 100 and width 200 the rub covers x 150 to 250.
        const Engine::Rect inner{area->x + area->width * 0.25f, area->y + area->height * 0.25f, area->width * 0.5f,
                                 area->height * 0.5f};
        const std::optional<Gesture> rub = Strokes::WorldDrag(screen, Strokes::Sweep(inner, 30), 700);
        return rub ? *rub : Gesture::Rest(0.1f);
    }
    // The camera is on its way in or out.
    return Gesture::Rest(0.2f);
}

}  // namespace Autoplay
