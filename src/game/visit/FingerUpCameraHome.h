/// The end that the finger-drawn steps share: once the finger is lifted and the camera has stopped, the camera goes
/// back to the step's overview, and only then is the work reported done.
///
///     ChoiceScope().Run([this]() -> Task<> {
///         co_await FingerUpCameraHome::Run(ChoiceScope(), Camera().GetTransform(), Data().InitCameraPos);
///         AwaitComplete();
///     });
#pragma once

#include "engine/async/Scope.h"
#include "engine/async/Seconds.h"
#include "engine/async/Task.h"
#include "engine/base/Math.h"
#include "engine/scene/Transform.h"
#include "game/Code.h"

namespace Code {

struct FingerUpCameraHome {
    /// The camera's way home, in the tween library's default easing.
    static constexpr float Duration = 1;

    /// Waits for no finger to be down (unless `waitForFinger` is false) and for the camera to stop, then moves it to
    /// the local position `overview`; the move runs in `scope` and ends with it.
    static Task<> Run(Scope& scope, Transform& camera, Vec3 overview, bool waitForFinger = true);
};

}  // namespace Code
