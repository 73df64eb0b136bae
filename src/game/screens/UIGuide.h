/// The tutorial overlay: it dims the screen, frames one button of the screen below with a highlight the size of
/// that button's picture as drawn, pulses a hand under it, and lets only that button be pressed. A tap on the button
/// closes the overlay and then clicks the button, so the button's own action runs with the overlay gone.
///
/// The frame and the hand follow the button while it moves (an edge of the screen below still sliding in). The
/// overlay takes every touch on the screen: the layout's backdrop catches them and the overlay passes them on as
/// `EventCallback` types 0 (down), 1 (up) and 2 (click).
#pragma once

#include "core/panels/BaseUIPanel.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/PointerEvents.h"
#include "game/Code.h"

namespace Code {

class UIGuide final : public BaseUIPanel, public IPointerDown, public IPointerUp, public IPointerClick {
public:
    static void Reflect(TypeBuilder<UIGuide>& type);

    /// Hand sizes, as shares of the hand's picture: it pulses by `HandPulse` about `HandScale`, `HandRate`
    /// radians a second.
    static constexpr float HandScale = 0.3f;
    static constexpr float HandPulse = 0.05f;
    static constexpr float HandRate = 5;

    void OnLoad() override;

    /// Frames the button to be taught; `pixel` is the frame's pixels-per-unit multiplier. A button that is gone
    /// or hidden cannot be pressed, so the overlay then closes at once rather than stand in the way for good.
    void RegisterClick(Button& button, float pixel);
    /// 0: a finger went down; 1: it lifted; 2: it clicked, at the pointer's latest position (`_pointer`). Any other
    /// type, or no button framed, does nothing.
    void EventCallback(int type);

    const Ref<Button>& Taught() const { return _button; }
    const Ref<Image>& Frame() const { return _whiteBoard; }
    const Ref<Image>& Hand() const { return Img_Hand; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;

protected:
    void Update() override;

private:
    /// Puts the frame over the button's picture and the hand under the frame.
    void Place();
    /// Whether the UI under the pointer includes the framed button.
    bool IsButtonHit() const;

    Ref<Image> _whiteBoard;
    Ref<Image> Img_Hand;
    Ref<Button> _button;
    /// What the frame goes round: the button's picture, or the button.
    Ref<RectTransform> _picture;
    /// Where the pointer of the latest event was, in screen pixels: a click comes once the finger has lifted, when
    /// the touch itself is gone.
    Vec2 _pointer{};
};

}  // namespace Code
