/// Work done by brushing for a while: the time counts only while the finger moves (anywhere outside the UI). While
/// it moves, the step's sound plays and the tool works; a moment after it rests, the sound pauses and the tool stops,
/// and both go on when it moves again. A step holds one and calls `Update` every frame while the tool may brush.
#pragma once

#include <functional>

#include "engine/async/Scope.h"
#include "game/Code.h"
#include "game/config/ClipType.h"
#include "game/visit/StepSound.h"

namespace Code {

class TimedBrushing {
public:
    /// Seconds after the finger rests until the sound pauses and the tool stops.
    static constexpr float RestDelay = 0.2f;

    /// Starts over with nothing brushed: `duration` seconds of movement finish it.
    void Start(float duration);

    /// One frame of brushing. `working(true)` is called in each frame of movement, `working(false)` once when the
    /// tool has rested for `RestDelay` (only if the sound was playing then); the pause waits in `scope`. True in the
    /// frame that finishes the brushing, and in no other; nothing more happens after it.
    bool Update(StepSound& sound, ClipType clip, Scope& scope, const std::function<void(bool working)>& working);

    /// From 0 to 1.
    float Progress() const;
    bool IsDone() const { return _done; }

private:
    float _duration = 1;
    float _brushed = 0;
    bool _done = false;
};

}  // namespace Code
