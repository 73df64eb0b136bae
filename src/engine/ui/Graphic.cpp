/*
 * Supplies what a canvas needs to draw a graphic: its rectangle, its material and a cached mesh.
 * Mesh calls the virtual PopulateMesh only when the cache is out of date, so a subclass whose
 * content changes has to call SetVerticesDirty.
 */
#include "engine/ui/Graphic.h"

#include "engine/base/TypeBuilder.h"
#include "engine/graphics/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Graphic::Reflect(TypeBuilder<Graphic>& type) {
    type.Base<Component>()
        .Property("color", &Graphic::GetColor, &Graphic::SetColor)
        .Property("material", &Graphic::GetMaterial, &Graphic::SetMaterial)
        .Property("raycastTarget", &Graphic::IsRaycastTarget, &Graphic::SetRaycastTarget);
}

std::shared_ptr<Material> Graphic::MaterialForDrawing() const {
    // May still be null, and the canvas then uses its own material.
    return _material ? _material : DefaultMaterial();
}

RectTransform& Graphic::Rect() const {
    auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
    if (!rect) throw Error("the UI graphic on '{}' needs a RectTransform", GetObject().FullPath());
    return *rect;
}

void Graphic::Validate() const {
    // Called only for its throw.
    Rect();
}

Ref<Canvas> Graphic::GetCanvas() const {
    return GetObject().GetComponentInParent<Canvas>();
}

const UIMesh& Graphic::Mesh() {
    const Engine::Rect rect = Rect().GetRect();
    // Compares the rectangle in its own space, so a change that leaves it equal keeps the mesh.
    if (_isMeshDirty || rect != _meshRect) {
        _mesh.Clear();
        _meshRect = rect;
        _isMeshDirty = false;
        PopulateMesh(_mesh);
    }
    return _mesh;
}

bool Graphic::IsRaycastHit(Vec2 localPoint) const {
    return Rect().GetRect().Contains(localPoint);
}

void Graphic::PopulateMesh(UIMesh& mesh) const {
    // The full range of coordinates stretches a whole texture over the rectangle.
    mesh.AddRect(Rect().GetRect(), {0, 0, 1, 1});
}

}  // namespace Engine
