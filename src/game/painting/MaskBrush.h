/// What the mask filler and the mask eraser share: a paper that shows a copy of its sprite, a round brush whose
/// radius is given in texels and whose centre follows a scene object, the count of texels changed against a target,
/// and a callback that runs once when the count reaches a share of the target.
///
/// The work runs in the ordinary per-frame update, while the paper and the brush are both shown: first the share is
/// tested (so the callback runs in the frame after the pass that reached it), then the brush's texels are changed,
/// also after completion, since the player may go on. A target of nothing is complete at once.
///
/// The paper's sprite must show its whole texture from the texture's bottom-left corner, and the program must be
/// able to read the texture. Texel code is the painter's: `PaintSurface` and `BrushCircle`.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "game/Code.h"
#include "game/painting/PaintSurface.h"

namespace Code {

class MaskBrush : public Component {
public:
    /// For inspection.
    struct Counts {
        /// Texels changed so far.
        int Cur = 0;
        /// `Cur` at the start of the latest pass.
        int LastFrame = 0;
        /// Texels to change in all.
        int Max = 0;
        /// In texels.
        int BrushSize = 0;
    };

    /// Texels changed by the latest pass: 0 in a frame where the brush is off the paper or over texels done.
    int FrameFillCount() const { return _curCount - _lastFrameCount; }
    /// Texels changed over the target; 1 for a target of nothing.
    float Rate() const;
    bool IsComplete() const { return _isComplete; }
    Counts GetCounts() const { return {_curCount, _lastFrameCount, _maxCount, _brushSize}; }

    /// The display worked on, and the sprite it showed before: the untreated look.
    const Ref<SpriteRenderer>& Paper() const { return _paper; }
    const std::shared_ptr<Sprite>& Paint() const { return _paint; }

    /// Puts the untreated look back on the paper and stops working until the next start. A step calls it when it
    /// is left unfinished, so that no half-done copy is taken for the look later. Nothing before a start.
    void Restore();

protected:
    /// A copy of the paper's texture, for a start to prepare: of its untreated look when it shows this brush's
    /// copy, so that each start begins afresh. None when the paper is missing, shows no sprite or its texture cannot
    /// be read.
    std::optional<std::vector<Color32>> ReadPixels(const SpriteRenderer* paper) const;
    /// Starts over on `paper`, which then shows `pixels` (prepared from `ReadPixels`) in its sprite's place, with
    /// `target` texels to change. `brushSize` is in texels; `completeCallBack` runs once, when the changed texels
    /// reach `completeRate` of the target. Without pixels it logs the error "Invalid sprite or texture is not
    /// readable.", stops, forgets its callback and says false.
    bool Begin(Ref<SpriteRenderer> paper, Ref<SceneObject> brush, int brushSize, std::function<void()> completeCallBack,
               float completeRate, std::optional<std::vector<Color32>> pixels, int target);

    /// Changes the covered texels `first`..`last` (both included) of row `y`, `row` being the whole row of what the
    /// paper shows; says how many it changed.
    virtual int ChangeRow(std::span<Color32> row, int y, int first, int last) = 0;
    /// Texel (x, y) is element x + y × width.
    std::size_t Width() const { return static_cast<std::size_t>(_surface ? _surface->Size().x : 0); }

    void Update() override;

private:
    bool ShowsOwnCopy(const SpriteRenderer* paper) const;
    bool IsWorking() const;
    void Pass();

    Ref<SpriteRenderer> _paper;
    std::shared_ptr<Sprite> _paint;
    Ref<SceneObject> _brush;
    std::optional<PaintSurface> _surface;
    std::function<void()> _completeCallBack;
    float _completeRate = 1;
    int _brushSize = 0;
    int _curCount = 0;
    int _lastFrameCount = 0;
    int _maxCount = 0;
    /// Counts the starts, so that an update sees whether its callback started over.
    int _session = 0;
    bool _isActivate = false;
    bool _isComplete = false;
};

}  // namespace Code
