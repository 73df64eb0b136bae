/// The guest's eyes: the pupils follow the finger while a step asks them to, and the eyes open and close.
///
/// It sits on the object that holds both irises, which the lids and the skin around the eyes cover, so a moved
/// pupil slides under the lids. Closed, the closed-lid overlay shows and the open eye's lashes hide.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Reflect.h"
#include "engine/scene/Component.h"
#include "game/Code.h"

namespace Code {

class EyeController final : public Component {
public:
    static void Reflect(TypeBuilder<EyeController>& type);

    /// The pupils start following the finger (while the eyes are open and a finger is down outside the UI).
    void Play() { _isLook = true; }
    /// They stop following it and stay where they are.
    void Pause() { _isLook = false; }
    /// They stop following it and go back to the middle: at once, or in 0.2 s.
    void Stop(bool isImmediately);

    void EyeOpening();
    void EyeClosing();
    /// Closes the eyes, or opens them.
    void Shut(bool shut) {
        if (shut) {
            EyeClosing();
        } else {
            EyeOpening();
        }
    }

    bool IsOpen() const { return _isOpen; }
    bool IsLook() const { return _isLook; }

    /// Seconds the pupils take back to the middle after `Stop(false)`.
    static constexpr float ReturnTime = 0.2f;

protected:
    void Awake() override;
    void Update() override;

private:
    /// Local units a pixel of finger movement moves the pupils, per second of the frame.
    float _moveSpeed = 0.05f;
    /// Bounds of the pupils' local x and y; the lower wins where they cross.
    Vec2 _minPosition{-0.05f};
    Vec2 _maxPosition{0.05f};
    /// The closed-lid overlay.
    Ref<SceneObject> _eyeMaskClose;
    /// Shown while the eyes are open.
    std::vector<Ref<SceneObject>> _eyeLashes;
    bool _isOpen = false;
    bool _isLook = false;
};

}  // namespace Code
