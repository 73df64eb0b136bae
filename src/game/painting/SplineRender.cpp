/*
 * Lays a line display along the path on the same object, once, when the component wakes. Awake
 * brings the authored values into range, samples the path, hands points and look to the line, and
 * then scales the texture by the path's length.
 */
#include "game/painting/SplineRender.h"

#include <algorithm>
#include <vector>

#include "engine/base/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Code {

void SplineRender::Reflect(TypeBuilder<SplineRender>& type) {
    type.Base<Component>()
        .Field("TileCount", &SplineRender::_tileCount)
        .Field("Segments", &SplineRender::_segments)
        .Field("Width", &SplineRender::_width)
        .Field("CornerVertex", &SplineRender::_cornerVertex)
        .Field("CapVertex", &SplineRender::_capVertex)
        .Field("Material", &SplineRender::_material)
        .Field("SortingLayer", &SplineRender::_sortingLayer);
}

void SplineRender::Awake() {
    // Clamped before anything reads them, so that the sampling and the getters see values in
    // range.
    _tileCount = std::clamp(_tileCount, 0, 128);
    _segments = std::clamp(_segments, 4, 1024);
    _width = std::clamp(_width, 0.0f, 1.0f);
    _cornerVertex = std::clamp(_cornerVertex, 0, 30);
    _capVertex = std::clamp(_capVertex, 0, 30);
    _spline = GetObject().GetComponent<SplinePath>();
    _line = GetObject().GetComponent<LineRenderer>();
    // Without a path or a line there is nothing to lay; the clamped values stay readable.
    if (!_spline || !_line) return;

    // Laid in the object's own space, so that the line goes with its object as the path does.
    const Transform& transform = GetTransform();
    std::vector<Vec3> points;
    for (const Vec3& world : _spline->SampleEvenly(_segments)) points.push_back(transform.InverseTransformPoint(world));
    _line->UseWorldSpace = false;
    _line->Loop = false;
    _line->SetPoints(std::move(points));
    _line->Width = _width;
    _line->CapVertices = _capVertex;
    _line->TextureMode = LineTextureMode::Tile;
    _line->SetSortingLayer(_sortingLayer);
    if (_material) _line->SetMaterial(_material);

    // The tiled texture's u runs in world units along the line.
    const float length = _spline->Length();
    // Ten tiles over a path 5 units long give 2 repeats per unit. A path of no length gets 0
    // instead of a division by zero.
    const float perUnit = length > 0 ? static_cast<float>(_tileCount) / length : 0;
    // Set after the material, so that the scale lands on the one the line has been given.
    _line->MaterialInstance().SetTextureScale(Material::MainTexture, {perUnit, 1});
}

}  // namespace Code
