/// What a component implements to hear of the 2D contacts of its object's colliders. Contacts are found once a
/// frame, in the contacts phase; only running components hear of them.
#pragma once

namespace Engine {

class Collider2D;

/// A contact between two colliders that are not triggers, as one side sees it.
struct Collision2D {
    /// The collider of the object that is told.
    Collider2D& Own;
    Collider2D& Other;
};

/// A pair with a trigger on either side raises the trigger calls; any other pair, the collision calls. Both
/// objects are told: `other` is the collider on the far side.
class IContactListener2D {
public:
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    /// Every frame after the enter, while they still touch.
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    /// When they stop touching while both still run. A side that stops running is forgotten without an exit.
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

protected:
    ~IContactListener2D() = default;
};

}  // namespace Engine
