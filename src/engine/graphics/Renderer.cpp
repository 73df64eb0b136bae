/*
 * Keeps a drawing component registered with `Graphics` while it is enabled, and supplies the
 * material and sort key it is drawn with. A shared material is cloned only when a private one is
 * asked for, and the sorting layer's number is cached until `Graphics` reports another list
 * version.
 */
#include "engine/graphics/Renderer.h"

#include "engine/base/Service.h"
#include "engine/base/TypeBuilder.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/Transform.h"

namespace Engine {

void Renderer::Reflect(TypeBuilder<Renderer>& type) {
    type.Base<Component>()
        .Property("material", &Renderer::GetMaterial, &Renderer::SetMaterial)
        .Property("sortingLayer", &Renderer::SortingLayer, &Renderer::SetSortingLayer)
        .Property("sortingOrder", &Renderer::SortingOrder, &Renderer::SetSortingOrder)
        .Property("screenSpace", &Renderer::IsScreenSpace, &Renderer::SetScreenSpace);
}

Renderer::~Renderer() {
    // A slot other than 0 means that `Graphics` still lists this renderer and must drop it before
    // its memory goes.
    if (Graphics* graphics = _slot ? FindService<Graphics>() : nullptr) graphics->Remove(*this);
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
    // The new material may be shared, so the next `MaterialInstance` call has to clone again.
    _ownsMaterial = false;
}

Material& Renderer::MaterialInstance() {
    if (!_ownsMaterial) {
        _material = (_material ? _material : DefaultMaterial())->Clone();
        _ownsMaterial = true;
    }
    return *_material;
}

std::shared_ptr<Material> Renderer::DefaultMaterial() const {
    return Service<Graphics>().DefaultMaterial();
}

void Renderer::SetSortingLayer(std::string name) {
    _sortingLayer = std::move(name);
    // The cached number belongs to the old name. Zero forces a new lookup as long as `Graphics`
    // never uses 0 as a version.
    _layerVersion = 0;
}

int Renderer::SortingLayerValue() const {
    Graphics& graphics = Service<Graphics>();
    if (_layerVersion != graphics.SortingLayersVersion()) {
        _layerValue = graphics.SortingLayerValue(_sortingLayer);
        _layerVersion = graphics.SortingLayersVersion();
    }
    return _layerValue;
}

SortKey Renderer::KeyFor(const RenderView& view) const {
    return {SortingLayerValue(), _sortingOrder, view.Depth(GetTransform().Position())};
}

void Renderer::OnEnable() {
    Service<Graphics>().Add(*this);
}

void Renderer::OnDisable() {
    if (Graphics* graphics = FindService<Graphics>()) graphics->Remove(*this);
}

}  // namespace Engine
