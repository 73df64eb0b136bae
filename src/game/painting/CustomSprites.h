/// A sheet that peels off the face: its display draws with the peel shader, whose "_SpriteOffsetX" runs from 0 (flat)
/// to 1 (curled off, showing its back), after which the sheet slides sideways and is hidden. The face mask, the nose
/// strip and the eye bag patches are peeled with it.
///
/// `Init` lays the sheet back as it was at first (flat, in its place, no peel running), so that a step entered again
/// never finds it peeled and off the face.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/async/Tween.h"
#include "engine/base/Reflect.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "game/Code.h"

namespace Code {

class CustomSprites final : public Component {
public:
    static void Reflect(TypeBuilder<CustomSprites>& type);

    static constexpr const char* OffsetParameter = "_SpriteOffsetX";
    static constexpr const char* BackTextureParameter = "_BackTex";
    static constexpr const char* PixelsPerUnitParameter = "_PixelsPerUnit";
    static constexpr const char* CurlParameter = "_Curl";

    /// Finds the display and gives it a material of its own with the peel shader, the first time; then, every
    /// time, stops a running peel, lays the sheet flat and puts it back where it lay at the first call. It does not
    /// show or hide the sheet.
    void Init();
    /// Nothing without a material.
    void SetOffsetX(float offsetX);
    float OffsetX() const;
    /// The back shows the display's own sprite, mirrored.
    void SetBackTex();
    /// The back shows `sprite`'s texture; its width (in scene units) is how far the peeled sheet slides.
    void SetBackTex(const std::shared_ptr<Sprite>& sprite);
    /// Seconds of the fold; the slide takes `Rate() × Duration() × 0.5`.
    float Duration() const { return _duration; }
    /// Sheet widths of the slide.
    float Rate() const { return _rate; }

    /// Peels: "_SpriteOffsetX" from where it stands to 1 over `Duration()`, then a slide of `Rate()` back-sprite
    /// widths along the sheet's own x, then the sheet is hidden and `peeled` runs. A peel still running stops
    /// where it is, without its callback; the slide is measured from where the sheet stands now.
    void Play(std::function<void()> peeled = nullptr);
    bool IsPlaying() const { return _tween.IsActive(); }

protected:
    void Awake() override { Init(); }

private:
    Ref<SpriteRenderer> _2dRender;
    std::shared_ptr<Material> _material;
    /// In scene units; 0 until `SetBackTex`.
    float _width = 0;
    Tween _tween;
    std::function<void()> _peeled;
    float _duration = 1;
    float _rate = 1;
    /// The radius of the roll at the fold, as a share of the sheet.
    float _curl = 0.08f;
    /// The sheet's local x when first set up: where `Init` lays it back.
    std::optional<float> _restX;
};

}  // namespace Code
