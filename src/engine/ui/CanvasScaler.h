/// Scales a canvas so that a layout made for the reference resolution fits screens of other shapes.
///
/// The scale is a blend, in log space, of screen width over reference width and screen height over reference
/// height: `Match` 0 keeps the width, 1 the height. Lives on the canvas's object.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Reflect.h"
#include "engine/scene/Component.h"

namespace Engine {

class CanvasScaler final : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    static void Reflect(TypeBuilder<CanvasScaler>& type);

    ScaleMode Mode() const { return _mode; }
    void SetMode(ScaleMode mode) { _mode = mode; }
    Vec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vec2 resolution) { _referenceResolution = resolution; }
    /// 0 matches the width, 1 the height.
    float Match() const { return _match; }
    void SetMatch(float match) { _match = Clamp01(match); }
    /// The scale of `ConstantPixelSize`.
    float ConstantScale() const { return _constantScale; }
    void SetConstantScale(float scale) { _constantScale = scale; }

    /// Screen pixels per canvas unit on a screen of this size.
    float ScaleFactorFor(Vec2 screenSize) const;

private:
    Vec2 _referenceResolution{720, 1280};
    ScaleMode _mode = ScaleMode::ScaleWithScreenSize;
    float _match = 0;
    float _constantScale = 1;
};

}  // namespace Engine
