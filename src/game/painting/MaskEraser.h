/// Wipes a sprite away under a round brush, the counterpart of `MaskFiller`: texels under the brush turn clear,
/// keeping their colour. It reports how many texels each frame wiped and calls back once at a share of the whole.
#pragma once

#include <functional>

#include "game/Code.h"
#include "game/painting/MaskBrush.h"

namespace Code {

class MaskEraser final : public MaskBrush {
public:
    /// Starts over on `a`, the paper, with the brush centred on `b`; `brushSize` is the radius in texels. With
    /// `isInitFill`, every clear texel that has a colour is shown opaque first, and those texels are the target;
    /// without, the target is every texel of some alpha. `completeCallBack` runs once, at `completeRate` of the
    /// target. False when the paper cannot be read (see `MaskBrush::Begin`).
    bool Init(Ref<SpriteRenderer> a, Ref<SceneObject> b, int brushSize, std::function<void()> completeCallBack,
              bool isInitFill, float completeRate);

protected:
    int ChangeRow(std::span<Color32> row, int y, int first, int last) override;
};

}  // namespace Code
