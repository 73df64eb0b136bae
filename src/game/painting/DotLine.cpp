/*
 * Puts the dotted look on the LineRenderer of the same object once, on waking, from the reflected
 * fields. Without a line display it just brings the fields into range.
 */
#include "game/painting/DotLine.h"

#include <algorithm>

#include "engine/base/TypeBuilder.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Code {

void DotLine::Reflect(TypeBuilder<DotLine>& type) {
    type.Base<Component>()
        .Field("LineWidth", &DotLine::_lineWidth)
        .Field("LineInter", &DotLine::_lineInter)
        .Field("LinerMaterial", &DotLine::_linerMaterial)
        .Field("LinerSortingLayer", &DotLine::_linerSortingLayer);
}

void DotLine::Awake() {
    // Clamped before the early return, so the getters report values in range even where there is
    // no line.
    _lineWidth = std::clamp(_lineWidth, 0.0f, 1.0f);
    _lineInter = std::clamp(_lineInter, 1, 10);
    LineRenderer* line = GetObject().TryGet<LineRenderer>();
    if (!line) return;
    line->Width = _lineWidth;
    line->SetSortingLayer(_linerSortingLayer);
    if (_linerMaterial) {
        line->SetMaterial(_linerMaterial);
        // A dot a world unit, spread out by the interval: the material's texture is one dot and its gap.
        line->TextureMode = LineTextureMode::Tile;
        // Width 0.02 with interval 1 gives a scale of 1 / 0.04 = 25; interval 5 gives 5, which
        // stretches the pattern fivefold.
        line->MaterialInstance().SetTextureScale(Material::MainTexture,
                                                 {1.0f / (_lineWidth * 2 * static_cast<float>(_lineInter)), 1});
    }
}

}  // namespace Code
