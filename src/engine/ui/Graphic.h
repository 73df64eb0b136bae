/// The base of everything that a canvas draws: a colour, an optional material, a mesh made from its rectangle,
/// and whether pointer events may land on it.
///
/// A graphic lives on an object with a `RectTransform` below a `Canvas`. Subclasses say what they draw by filling
/// a `UIMesh` in `PopulateMesh`; the mesh is made again only after `SetVerticesDirty` or a change of the rectangle.
/// The colour is applied when drawing, so fading one costs no new mesh.
#pragma once

#include <memory>

#include "engine/base/Math.h"
#include "engine/base/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/ui/UIMesh.h"

namespace Engine {

class Canvas;
class Material;
class RectTransform;
class Texture;

class Graphic : public Component {
public:
    static void Reflect(TypeBuilder<Graphic>& type);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    /// The material that replaces the default one (the grey-out material, say); null for the default.
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }
    /// What the canvas draws with: the override, else `DefaultMaterial`, else the canvas's own.
    std::shared_ptr<Material> MaterialForDrawing() const;

    /// Whether pointer events can land on it. An invisible graphic that catches them is a common blocker.
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    /// The colour that a control lays over the graphic (pressed, disabled) without touching its own colour.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }

    /// Throws when the object's transform is not a rectangle.
    RectTransform& Rect() const;
    /// The canvas at or above the graphic; empty when there is none.
    Ref<Canvas> GetCanvas() const;

    /// Asks for the mesh to be made again before it is next drawn.
    void SetVerticesDirty() { _isMeshDirty = true; }

    /// Throws when the object has no `RectTransform`.
    void Validate() const override;

    /// Made again if it is dirty or the rectangle changed since.
    const UIMesh& Mesh();

    /// The texture that the mesh's coordinates refer to; null draws in plain colour.
    virtual std::shared_ptr<Texture> MainTexture() const { return nullptr; }
    /// The material that this kind of graphic needs (text, say); null leaves the choice to the canvas.
    virtual std::shared_ptr<Material> DefaultMaterial() const { return nullptr; }
    /// Whether a point of the rectangle's own space counts as a hit; by default the whole rectangle does.
    virtual bool IsRaycastHit(Vec2 localPoint) const;

protected:
    /// Fills `mesh` (which is empty) for the current rectangle. The default draws the rectangle in white.
    virtual void PopulateMesh(UIMesh& mesh) const;

private:
    UIMesh _mesh;
    Engine::Rect _meshRect;
    std::shared_ptr<Material> _material;
    Color _color;
    Color _tint;
    bool _raycastTarget = true;
    bool _isMeshDirty = true;
};

}  // namespace Engine
