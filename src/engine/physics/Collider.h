/// Base of the 3D volumes by which objects touch. It takes part while it runs (enabled, on an active object), on
/// its object's layer, with the object's whole world placement.
#pragma once

#include "engine/base/Math.h"
#include "engine/physics/Shape3D.h"
#include "engine/scene/Component.h"

namespace Engine {

class Collider : public Component {
public:
    static void Reflect(TypeBuilder<Collider>& type);

    ~Collider() override;

    /// A pair with a trigger on either side is a trigger contact.
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger) { _isTrigger = trigger; }
    /// The middle of the volume in the object's own space.
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center) { _center = center; }

    /// The volume in world units, where the object is now.
    virtual Shape3D WorldShape() const = 0;
    Bounds3D Bounds() const { return WorldShape().Bounds(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _isTrigger = false;
    Vec3 _center{0};
};

}  // namespace Engine
