/// The finger as the make-over steps see it: the first touch, read once a frame, with whether it is down outside the
/// UI and whether it moved. Everything that follows the finger reads these values rather than the platform's input.
#pragma once

#include "core/IUpdate.h"
#include "core/single/SingleTon.h"
#include "engine/base/Math.h"
#include "engine/input/Input.h"
#include "game/Code.h"

namespace Code {

class InputManager final : public SingleTon<InputManager>, public IUpdate {
public:
    /// Screen pixels a frame beyond which the finger counts as moving.
    static constexpr float MoveThreshold = 0.2f;

    /// A finger is down, is not over the UI, and has not lifted this frame.
    bool IsTouch() const { return _isTouch; }
    void SetIsTouch(bool isTouch) { _isTouch = isTouch; }
    /// The first finger moved more than `MoveThreshold` since the previous frame, over the UI or not.
    bool IsMove() const { return _isMove; }
    void SetIsMove(bool isMove) { _isMove = isMove; }

    /// Screen pixels; (0, 0) unless `IsTouch`.
    Vec2 TouchPosition() const { return _isTouch ? _touch.Position : Vec2(0); }
    /// Screen pixels since the previous frame; (0, 0) unless `IsTouch`.
    Vec2 DeltaPosition() const { return _isTouch ? _touch.DeltaPosition : Vec2(0); }

    /// Reads the first touch. The loop host calls it once a frame.
    void Update() override;

protected:
    /// Joins the loop host's updates.
    void InitialLogic() override;

private:
    friend class SingleTon<InputManager>;

    InputManager() = default;

    /// Zeroed while no finger is down.
    Touch _touch{};
    bool _isTouch = false;
    bool _isMove = false;
};

}  // namespace Code
