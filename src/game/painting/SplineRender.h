/// A textured guide line along a path: the line display on the same object is laid along the path component there,
/// `Width` world units wide, and its texture repeats `TileCount` times over the whole path however long it is.
///
/// Both are taken when the component wakes, and the line is laid then; a path changed later is not followed.
#pragma once

#include <memory>
#include <string>

#include "engine/base/Reflect.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/SplinePath.h"
#include "engine/scene/Component.h"
#include "game/Code.h"

namespace Code {

class SplineRender final : public Component {
public:
    static void Reflect(TypeBuilder<SplineRender>& type);

    /// From 0 to 128.
    int TileCount() const { return _tileCount; }
    /// Points of the line, from 4 to 1024.
    int Segments() const { return _segments; }
    /// World units, from 0 to 1.
    float Width() const { return _width; }
    /// Segments of each round corner and cap, from 0 to 30.
    int CornerVertex() const { return _cornerVertex; }
    int CapVertex() const { return _capVertex; }
    const std::shared_ptr<Material>& LineMaterial() const { return _material; }
    const std::string& SortingLayer() const { return _sortingLayer; }

    /// Empty when the object has none.
    const Ref<SplinePath>& Spline() const { return _spline; }
    const Ref<LineRenderer>& Line() const { return _line; }

protected:
    void Awake() override;

private:
    int _tileCount = 10;
    int _segments = 128;
    float _width = 0.1f;
    int _cornerVertex = 10;
    int _capVertex = 0;
    std::shared_ptr<Material> _material;
    std::string _sortingLayer = "Tips";

    Ref<SplinePath> _spline;
    Ref<LineRenderer> _line;
};

}  // namespace Code
