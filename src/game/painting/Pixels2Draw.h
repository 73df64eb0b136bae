/// Paints a sprite, the paper, with a round brush that follows a scene object (a tool's tip): in draw mode the paper
/// starts bare and the brush brings each texel's own colour back; in erase mode it starts whole and the brush wipes
/// texels away. It counts the texels it has changed and calls back once when they reach a share of the paper.
///
/// A step's data adds one to each paper; the step initialises it for a side or a part, shows it, and reads
/// `PerDrawing` (for the sound that runs while painting) and `Fill` (for progress). The painter does its work itself,
/// once a frame after the steps have moved their tools.
///
/// Texel (x, y) is counted from the texture's bottom-left texel; the paper's sprite must show its whole texture
/// from that corner, and the program must be able to read the texture.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "game/Code.h"
#include "game/painting/PaintSurface.h"

namespace Code {

class Pixels2Draw final : public Component {
public:
    /// The painter on the display's object, added when it has none; none for no display.
    static Ref<Pixels2Draw> On(const Ref<SpriteRenderer>& display);

    /// A brush move longer than this (texels squared) gets stamps between its ends.
    static constexpr float MIN_DISTANCE_SQUARED = 1.0f;
    /// Stamps between the ends of a move lie at most this share of the brush radius apart.
    static constexpr float INTERPOLATION_STEP_FACTOR = 0.5f;
    /// What a painted texel's source becomes, in either mode.
    static constexpr Color32 CLEAR_COLOR{0, 0, 0, 0};

    /// For inspection.
    struct Counts {
        /// Texels with some colour and some alpha when the paper was initialised.
        int All = 0;
        /// The target: `All` times the completion share.
        int Max = 0;
        /// Changed texels that have reached the texture.
        int Cur = 0;
        /// Texels changed by the latest pass.
        int Per = 0;
    };

    /// Starts over on `paper`. `brushSize` is the brush radius in the paper's units; `completePercent` the share
    /// of the paper's coloured texels that completes it (0.75: three quarters; kept within 0 to 1); `draw` picks
    /// draw mode (true) or erase mode (false). `completeCallback` runs once, at completion; each call replaces it.
    /// The paper then shows a new sprite of the painter's; `Paint` keeps the one it showed before.
    ///
    /// False, with the error "Invalid sprite or texture is not readable.", when the paper is missing, shows no
    /// sprite or its texture is not readable; the painter then stops and forgets its callback.
    bool Initialize(Ref<SpriteRenderer> paper, Ref<SceneObject> brush, float brushSize,
                    std::function<void()> completeCallback, float completePercent, bool draw);
    /// The same, on the sprite display of the painter's own object; false, without a log, when it has none.
    bool Initialize(Ref<SceneObject> brush, float brushSize, std::function<void()> completeCallback,
                    float completePercent, bool draw);

    /// Whether the latest pass changed texels. Passes run after the frame's updates, so a step reading this in its
    /// update sees the previous frame's pass. False again when the painter is shown or hidden, and from the end
    /// of the pass that completes it.
    bool PerDrawing() const { return _perCount > 0; }
    /// Changed texels that have reached the texture over the target: 1 or more from completion on. For a target of
    /// nothing, 0 before completion and 1 after.
    float Fill() const;
    Counts GetCounts() const { return {_allCount, _maxCount, _curCount, _perCount}; }

    /// The display painted on.
    const Ref<SpriteRenderer>& Paper() const { return _paper; }
    /// The sprite the paper showed when the painter was initialised: the untreated look, to restore on a reset.
    const std::shared_ptr<Sprite>& Paint() const { return _paint; }

protected:
    void OnEnable() override { ResetPass(); }
    void OnDisable() override { ResetPass(); }
    void LateUpdate() override;

private:
    bool IsDrawable() const;
    void ResetPass();
    void Pass();
    /// These return false when the completion callback started the painter over or ended it, so that what is left
    /// of the pass is dropped.
    bool Segment(Vec2 start, Vec2 end);
    bool Stamp(Vec2 point);
    void Upload();
    void Complete();

    Ref<SpriteRenderer> _paper;
    std::shared_ptr<Sprite> _paint;
    Ref<SceneObject> _brush;
    std::optional<PaintSurface> _surface;
    /// The source colours in draw mode; painted texels become `CLEAR_COLOR`. Empty in erase mode, where the source
    /// is what the paper shows. A texel is painted at most once: once its source is clear it is passed over.
    std::vector<Color32> _originPixels;
    std::function<void()> _completeCallback;

    /// In texels.
    float _brushSize = 0;
    float _brushSizeSquared = 0;
    /// In texels from the sprite rectangle's bottom-left corner.
    Vec2 _pivot{0};
    float _pixelsPerUnit = 1;
    /// In paper units from the pivot: the texture grown by the brush radius, where the brush centre paints.
    Vec2 _drawRectMin{0};
    Vec2 _drawRectMax{0};
    Vec2i _textureSize{0};
    /// The brush centre of the previous pass, in texels; (0, 0) when the stroke is broken.
    Vec2 _lastPixelPos{0};

    int _allCount = 0;
    int _maxCount = 0;
    int _curCount = 0;
    int _perCount = 0;
    /// Changed and not uploaded yet.
    int _pendingCount = 0;
    /// The union of the rows changed since the last upload, the maximum excluded.
    glm::ivec4 _changed{0};
    /// Counts the initialisations, so that a pass sees whether its callback started over.
    int _session = 0;

    bool _drawable = false;
    bool _completed = false;
    bool _draw = false;
    bool _isDrawing = false;
};

}  // namespace Code
