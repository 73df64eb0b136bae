/// Hides a sprite and brings it back under a round brush: the look appears where the finger passes (lip oil, lip
/// fix). It reports how many texels each frame brought back and calls back once at a share of the whole.
#pragma once

#include <functional>
#include <vector>

#include "game/Code.h"
#include "game/painting/MaskBrush.h"

namespace Code {

class MaskFiller final : public MaskBrush {
public:
    /// Starts over on `a`, the paper, with the brush centred on `b`; `brushSize` is the radius in texels. With
    /// `isInitEraser` (the game's way) every texel of some alpha is remembered and hidden, and they are the target;
    /// without, the paper stays as it shows, the target is every texel that is not clear, and what an earlier
    /// start remembered can still be brought back. `completeCallBack` runs once, at `completeRate` of the target.
    /// False when the paper cannot be read (see `MaskBrush::Begin`).
    bool Init(Ref<SpriteRenderer> a, Ref<SceneObject> b, int brushSize, std::function<void()> completeCallBack,
              bool isInitEraser, float completeRate);

protected:
    int ChangeRow(std::span<Color32> row, int y, int first, int last) override;

private:
    /// The colour of each hidden texel, by its index; clear for a texel that is not remembered, since only texels
    /// of some alpha are.
    std::vector<Color32> _allColor;
};

}  // namespace Code
