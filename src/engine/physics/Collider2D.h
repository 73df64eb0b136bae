/// Base of the 2D outlines by which objects touch, found by point tests and contacts. It takes part while it runs
/// (enabled, on an active object), on its object's layer, with the object's whole world placement: position,
/// rotation and scale. Its outline lies in the xy plane; z is ignored.
#pragma once

#include "engine/base/Math.h"
#include "engine/physics/Shape2D.h"
#include "engine/scene/Component.h"

namespace Engine {

class Collider2D : public Component {
public:
    static void Reflect(TypeBuilder<Collider2D>& type);

    ~Collider2D() override;

    /// A trigger reports contacts without being solid; a pair with a trigger on either side is a trigger contact.
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger) { _isTrigger = trigger; }
    /// Moves the outline in the object's own space.
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset) { _offset = offset; }

    /// The outline in world units, where the object is now.
    virtual Shape2D WorldShape() const = 0;
    /// The upright box around the outline, in world units.
    Rect Bounds() const { return WorldShape().Bounds(); }
    /// False while the collider does not run.
    bool OverlapPoint(Vec2 point) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// A point of the object's space, moved by the offset, in the world.
    Vec2 ToWorld(Vec2 local) const;

private:
    bool _isTrigger = false;
    Vec2 _offset{0};
};

}  // namespace Engine
