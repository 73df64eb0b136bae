/// Small helpers that the game's steps and screens share: a delayed call, the feature test and the vibration.
#pragma once

#include <functional>

#include "engine/async/Task.h"
#include "game/Code.h"
#include "game/config/Feature.h"

namespace Code {

class GameTool {
public:
    /// Runs `action` (when given) once the frame times summed from the starting frame on reach `time` seconds of
    /// scaled time; with `time` at or below 0 it runs at once, on the first step. Run it on its caller's scope:
    /// `Run(GameTool::_DelayCall(1, action))`.
    static Task<> _DelayCall(float time, std::function<void()> action);

    /// Whether every flag of `feature` is in the installation's set. False when the stored set is not a number,
    /// `None` included. Logs the stored set.
    static bool HasFeature(Feature feature);

    /// One vibration of the platform's standard length, unless the player has switched vibration off. `time` does
    /// not change the length.
    static void Vibrate(float time);
};

}  // namespace Code
