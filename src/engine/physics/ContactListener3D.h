/// What a component implements to hear of the 3D contacts of its object's colliders: the same rules as in 2D
/// (IContactListener2D), found in the same contacts phase.
#pragma once

namespace Engine {

class Collider;

/// A contact between two colliders that are not triggers, as one side sees it.
struct Collision {
    /// The collider of the object that is told.
    Collider& Own;
    Collider& Other;
};

class IContactListener3D {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

protected:
    ~IContactListener3D() = default;
};

}  // namespace Engine
