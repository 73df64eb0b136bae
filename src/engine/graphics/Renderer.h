/// Base of the components that draw: sprites, lines, particles, and custom drawables such as UI canvases. Each one
/// appends its triangles to the draw list of every view that sees it; the renderer sorts and batches them.
///
/// A renderer is drawn by each camera whose culling mask holds its object's layer, or, when it is in screen space,
/// once by the screen pass after all cameras, in screen pixels (origin at the bottom-left, z ignored).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderView.h"
#include "engine/scene/Component.h"

namespace Engine {

class Renderer : public Component {
public:
    static void Reflect(TypeBuilder<Renderer>& type);
    ~Renderer() override;

    /// Null draws with the default material of its kind.
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material);
    /// A material of this renderer's own, copied on first use from the shared one (or from the default) and put in
    /// its place.
    Material& MaterialInstance();

    /// By name, from `Graphics`'s list of sorting layers; "Default" unless set.
    const std::string& SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(std::string name);
    /// The layer's place in that list.
    int SortingLayerValue() const;
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    bool IsScreenSpace() const { return _isScreenSpace; }
    void SetScreenSpace(bool screenSpace) { _isScreenSpace = screenSpace; }

    /// The world box that views test before asking for triangles; none means that the renderer is always asked.
    virtual std::optional<Bounds> WorldBounds() const { return std::nullopt; }
    /// Appends what it draws as seen in `view`. Called only while the renderer is enabled on an active object.
    virtual void Submit(DrawList& list, const RenderView& view) = 0;

    /// Its sorting layer and order, and the depth of its object's position in the view.
    SortKey KeyFor(const RenderView& view) const;
    /// The material to draw with: its own, else `fallback`.
    const Material* MaterialOr(const Material* fallback) const { return _material ? _material.get() : fallback; }

protected:
    /// A subclass that overrides these calls them.
    void OnEnable() override;
    void OnDisable() override;
    /// The material that `MaterialInstance` copies when none is set: the default sprite material unless overridden.
    virtual std::shared_ptr<Material> DefaultMaterial() const;

private:
    friend class Graphics;

    std::shared_ptr<Material> _material;
    std::string _sortingLayer = "Default";
    int _sortingOrder = 0;
    bool _isScreenSpace = false;
    /// Whether `_material` was made by `MaterialInstance` and so belongs to this renderer alone.
    bool _ownsMaterial = false;
    /// One more than its place in `Graphics`'s list; 0 while not in it.
    std::size_t _slot = 0;
    mutable int _layerValue = 0;
    mutable std::uint32_t _layerVersion = 0;
};

}  // namespace Engine
