/*
 * Turns a roll of the dice into one move, aimed by what the screen shows at that moment. Points
 * and buttons that fall on an off-limits button are thrown out before a tap is built. Rejected
 * points use up draws too, so the moves that follow from a seed also depend on the screens met.
 */
#include "autoplay/Monkey.h"

#include <array>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace Autoplay {

namespace {

/// Buttons that the monkey leaves alone, by the end of their path: the home screen has no way back into a visit
/// yet.
constexpr std::array<std::string_view, 1> OffLimits{"Btn_Home"};

}  // namespace

bool Monkey::IsOffLimits(const Eyes& screen, Engine::Vec2 point) {
    for (const std::string_view path : OffLimits) {
        for (const Engine::Ref<Engine::SceneObject>& object : screen.FindAll(path)) {
            if (Eyes::Reaches(point, *object)) return true;
            for (const Target& button : screen.Buttons()) {
                // A button nested in the named object is tested by its own reach, as a point may
                // miss the object and still hit the button.
                if (button.Object->IsWithin(*object) && Eyes::Reaches(point, *button.Object)) return true;
            }
        }
    }
    return false;
}

Engine::Vec2 Monkey::AnyPoint(const Eyes& screen) {
    const Engine::Vec2 size = screen.ScreenSize();
    for (int attempt = 0; attempt < 8; ++attempt) {
        // Less one keeps the point on the screen: a width of 720 gives at most 719.
        const Engine::Vec2 point{_dice.Between(0.0f, size.x - 1), _dice.Between(0.0f, size.y - 1)};
        if (!IsOffLimits(screen, point)) return point;
    }
    return size * 0.5f;
}

Engine::Vec2 Monkey::ButtonPoint(const Eyes& screen) {
    std::vector<Target> buttons = screen.Buttons();
    // Judged by the point that the tap would use, so a button also drops out when an off-limits
    // one is reached there.
    std::erase_if(buttons, [&](const Target& button) { return IsOffLimits(screen, button.Point); });
    return buttons.empty() ? AnyPoint(screen) : buttons[_dice.Pick(buttons.size())].Point;
}

Monkey::Move Monkey::Next(const Eyes& screen) {
    // The limits below are cumulative, so a move's chance is the gap to the limit before: 0.80 is
    // past 0.78 but under 0.85, which gives a hold. Relaunch takes the last 0.015.
    const float roll = _dice.Value();
    if (roll < 0.30f) return Gesture::Tap(ButtonPoint(screen)).Describe("monkey: tap a button");
    if (roll < 0.50f) return Gesture::Tap(AnyPoint(screen)).Describe("monkey: tap anywhere");
    if (roll < 0.70f) {
        std::vector<Engine::Vec2> path;
        const int points = _dice.Between(2, 6);
        for (int i = 0; i < points; ++i) path.push_back(AnyPoint(screen));
        return Gesture::Drag(path, _dice.Between(300.0f, 2000.0f)).Describe("monkey: drag");
    }
    if (roll < 0.78f) return Gesture::DoubleTap(AnyPoint(screen)).Describe("monkey: double tap");
    if (roll < 0.85f) {
        return Gesture::Hold(AnyPoint(screen), _dice.Between(0.3f, 2.0f)).Describe("monkey: hold");
    }
    if (roll < 0.95f) return Gesture::Rest(_dice.Between(0.2f, 2.0f)).Describe("monkey: rest");
    if (roll < 0.985f) return Pause{_dice.Between(0.5f, 5.0f)};
    return Relaunch{};
}

}  // namespace Autoplay
