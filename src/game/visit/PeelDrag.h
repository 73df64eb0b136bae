/// The drag that peels a sheet off the face (mask, strip, patches): once the sheet is ready to come off, the finger
/// is dragged across the screen, and the peel starts when it is more than `Share` of the screen's width from where
/// the finger first came down. That first point stays when the finger lifts and comes down again, so a drag may be
/// made in several goes.
///
/// A step holds one, calls `Reset` at every entry and `Update` every frame of its peel phase. Main thread only.
#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "game/Code.h"

namespace Code {

class PeelDrag {
public:
    /// Of the screen's width.
    static constexpr float Share = 0.3f;

    /// In screen pixels.
    static float Distance();

    /// Forgets the first point.
    void Reset() {
        _start.reset();
        _dragged = 0;
    }
    /// True in a frame in which a finger is down further than `Distance()` from the first point.
    bool Update();
    /// In screen pixels; 0 before the first touch.
    float Dragged() const { return _dragged; }

private:
    std::optional<Vec2> _start;
    float _dragged = 0;
};

}  // namespace Code
