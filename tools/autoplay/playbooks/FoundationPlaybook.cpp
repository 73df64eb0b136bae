#include "autoplay/playbooks/FoundationPlaybook.h"

#include "autoplay/Player.h"
#include "autoplay/playbooks/BrushOver.h"

namespace Autoplay {

namespace {

/// Seconds the finger stays on a spot: the squeeze, and the wait before the bottle moves again.
constexpr float SqueezeHold = 1.2f;

}  // namespace

std::optional<Gesture> FoundationPlaybook::Next(const Turn& turn) {
    const Eyes& screen = turn.Screen;
    if (screen.Button(Paths::Next) || screen.Button(Paths::StepComplete)) return std::nullopt;
    if (screen.IsShown("FaceBase/Sponge")) return BrushOver(turn, "FaceBase/Fleck");
    for (const char* spot : {"Up", "Left", "Right"}) {
        const Engine::Ref<Engine::SceneObject> mark = screen.Find(std::string("FaceBase/Spots/") + spot + "/Mark");
        if (!mark) continue;
        const std::optional<Engine::Vec2> point = screen.ScreenPoint(*mark);
        if (!point || !screen.IsClear(*point)) continue;
        return Gesture::Hold(*point, SqueezeHold).Describe(std::string("squeeze a drop out at ") + spot);
    }
    // The bottle is opening, or a drop is coming out.
    return Gesture::Rest(0.2f);
}

}  // namespace Autoplay
