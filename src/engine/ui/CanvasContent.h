/// The graphics of a canvas in drawing order, with what the objects above each one say about it: the groups'
/// alpha and raycast flag, the masks' clip, and the press punch of the controls. Drawing and pointer events both
/// read it, fresh each time, so neither sees an object that has gone.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"

namespace Engine {

class Canvas;
class Graphic;

struct CanvasItem {
    Graphic* Graphic;
    float Alpha;
    bool BlocksRaycasts;
    /// In screen pixels.
    std::optional<Rect> Clip;
    /// Applied to world positions after the object's own transform; identity unless a control above is pressed.
    Mat4 Punch;
};

/// Replaces the content of `items`.
void CollectCanvasItems(const Canvas& canvas, std::vector<CanvasItem>& items);

}  // namespace Engine
