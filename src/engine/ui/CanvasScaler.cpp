/*
 * Works out a canvas's scale from the screen size, either as a constant or as a blend of two
 * ratios.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/base/TypeBuilder.h"

namespace Engine {

void CanvasScaler::Reflect(TypeBuilder<CanvasScaler>& type) {
    type.Base<Component>()
        .Field("mode", &CanvasScaler::_mode)
        .Field("referenceResolution", &CanvasScaler::_referenceResolution)
        .Property("match", &CanvasScaler::Match, &CanvasScaler::SetMatch)
        .Field("constantScale", &CanvasScaler::_constantScale);
}

float CanvasScaler::ScaleFactorFor(Vec2 screenSize) const {
    if (_mode == ScaleMode::ConstantPixelSize) return _constantScale;
    // A ratio or logarithm of such sizes would be useless as a scale.
    if (screenSize.x <= 0 || screenSize.y <= 0 || _referenceResolution.x <= 0 || _referenceResolution.y <= 0) {
        return 1;
    }
    const float byWidth = std::log2(screenSize.x / _referenceResolution.x);
    const float byHeight = std::log2(screenSize.y / _referenceResolution.y);
    // Twice the reference width at the same height, matched at 0.5, gives 2 to the power 0.5,
    // about 1.41.
    return std::exp2(LerpUnclamped(byWidth, byHeight, _match));
}

}  // namespace Engine
