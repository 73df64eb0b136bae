/// Draws a sprite in a UI rectangle: stretched over it (simple), 9-sliced so that its border keeps its size
/// (sliced), or only in part (filled), for progress bars and countdown rings.
///
/// Sizes follow the sprite's pixels per unit: at the default 100, one texel is one canvas unit. A sliced image's
/// border is divided by `PixelsPerUnitMultiplier` as well, so a multiplier of 2 draws the border half as thick.
#pragma once

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace Engine {

class Sprite;

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    /// The edge or corner that a fill starts from, by method:
    /// horizontal left, right; vertical bottom, top; radial 90 bottom-left, top-left, top-right, bottom-right;
    /// radial 180 and 360 bottom, left, top, right.
    enum class FillOrigin { First, Second, Third, Fourth };

    static void Reflect(TypeBuilder<Image>& type);

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    Type GetType() const { return _type; }
    void SetType(Type type);
    /// Keeps the sprite's shape inside the rectangle (simple and filled), placed by the rectangle's pivot.
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve);
    /// Whether a sliced image draws its middle.
    bool FillCenter() const { return _fillCenter; }
    void SetFillCenter(bool fill);
    float PixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float multiplier);

    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method);
    FillOrigin GetFillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin origin);
    /// The part shown, 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    /// Which way radial fills turn, as the screen shows it.
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise);

    /// Texels of the sprite per canvas unit.
    float PixelsPerUnit() const;
    /// Sizes the rectangle to the sprite's, keeping its anchors.
    void SetNativeSize();

    std::shared_ptr<Texture> MainTexture() const override;

    float MinWidth() const override;
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1; }
    float MinHeight() const override;
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1; }

protected:
    void PopulateMesh(UIMesh& mesh) const override;

private:
    /// The part of the rectangle that the sprite covers, and the sprite's texture coordinates.
    Engine::Rect DrawnArea() const;
    Engine::Rect SpriteUv() const;
    void AddSimple(UIMesh& mesh) const;
    void AddSliced(UIMesh& mesh) const;
    void AddFilled(UIMesh& mesh) const;
    void AddRadial(UIMesh& mesh, const Engine::Rect& area, const Engine::Rect& uv) const;

    std::shared_ptr<Sprite> _sprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    FillOrigin _fillOrigin = FillOrigin::First;
    float _fillAmount = 1;
    float _pixelsPerUnitMultiplier = 1;
    bool _fillClockwise = true;
    bool _fillCenter = true;
    bool _preserveAspect = false;
};

}  // namespace Engine
