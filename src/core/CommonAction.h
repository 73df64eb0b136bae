/// Small timed sequences that any code starts on a host component.
#pragma once

#include <functional>

#include "engine/async/Task.h"

class CommonAction {
public:
    /// Runs `action` once, in the first frame whose step finds more than `delay` seconds of scaled frame time summed
    /// over the earlier steps, the starting frame's included: a delay of 0 still waits one frame, and a time scale
    /// of 0 waits for ever. Start it on a scope: `host.Run(CommonAction::DelayColl(1, action))`.
    static Engine::Task<> DelayColl(float delay, std::function<void()> action);
};
