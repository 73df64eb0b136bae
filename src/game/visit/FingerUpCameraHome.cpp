/*
 * Sends the camera back to an overview position once two conditions hold: the finger is up, if
 * asked for, and no tween is running on the camera.
 */
#include "game/visit/FingerUpCameraHome.h"

#include "engine/async/TransformTweens.h"
#include "engine/async/Wait.h"
#include "game/managers/InputManager.h"

namespace Code {

Task<> FingerUpCameraHome::Run(Scope& scope, Transform& camera, Vec3 overview, bool waitForFinger) {
    const Ref<Transform> moved(camera);
    // A camera that is gone also ends this wait; the test after it then skips the move.
    co_await Until([moved, waitForFinger] {
        return (!waitForFinger || !InputManager::Instance().IsTouch()) && !(moved && Tweens::IsTweening(*moved));
    });
    if (!moved) co_return;
    co_await Tweens::LocalMove(scope, *moved, overview, Seconds(Duration));
}

}  // namespace Code
