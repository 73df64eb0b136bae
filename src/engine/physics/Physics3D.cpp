/*
 * Connects 3D colliders to the contact tracker and delivers what it finds to listeners. Traits3D
 * supplies the shape tests and the listener calls, while Physics3D owns the tracker, forwards
 * collider and layer changes to it, and steps it from a Contacts hook.
 */
#include "engine/physics/Physics3D.h"

#include "engine/base/Service.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener3D.h"
#include "engine/physics/ContactTracker.h"
#include "engine/scene/Runtime.h"

namespace Engine {

struct Detail::Traits3D {
    using Collider = Engine::Collider;
    using Listener = IContactListener3D;
    using Shape = Shape3D;
    using Box = Bounds3D;

    static Shape3D ShapeOf(const Engine::Collider& collider) { return collider.WorldShape(); }
    static Bounds3D BoxOf(const Shape3D& shape) { return shape.Bounds(); }
    static bool IsEmpty(const Shape3D&) { return false; }
    static float MinX(const Bounds3D& box) { return box.Min.x; }
    static float MaxX(const Bounds3D& box) { return box.Max.x; }
    // Tests y and z only, so the x ranges have to be compared through MinX and MaxX. Touching
    // counts: a box ending at y = 1 meets one that starts there.
    static bool BoxesMeet(const Bounds3D& a, const Bounds3D& b) {
        return a.Min.y <= b.Max.y && b.Min.y <= a.Max.y && a.Min.z <= b.Max.z && b.Min.z <= a.Max.z;
    }
    static bool ShapesMeet(const Shape3D& a, const Shape3D& b) { return a.Overlaps(b); }

    static void Call(IContactListener3D& listener, ContactPhase phase, bool isTrigger, Engine::Collider& own,
                     Engine::Collider& other) {
        // A trigger listener receives just the other collider; otherwise both are wrapped in a
        // Collision, with `own` as the first.
        if (isTrigger) {
            switch (phase) {
                case ContactPhase::Enter:
                    return listener.OnTriggerEnter(other);
                case ContactPhase::Stay:
                    return listener.OnTriggerStay(other);
                case ContactPhase::Exit:
                    return listener.OnTriggerExit(other);
            }
        }
        const Collision collision{own, other};
        switch (phase) {
            case ContactPhase::Enter:
                return listener.OnCollisionEnter(collision);
            case ContactPhase::Stay:
                return listener.OnCollisionStay(collision);
            case ContactPhase::Exit:
                return listener.OnCollisionExit(collision);
        }
    }
};

Physics3D::Physics3D() : _tracker(std::make_unique<Detail::ContactTracker<Detail::Traits3D>>()) {
    // Throws when no Runtime is current. The hook captures `this`, so this object must outlive
    // every frame that runs it.
    Runtime::Current().AddHook(Phase::Contacts, [this] { _tracker->Step(); });
}

// Defined here because the header only forward-declares ContactTracker, and unique_ptr needs the
// complete type to delete it.
Physics3D::~Physics3D() = default;

void Physics3D::Add(Collider& collider) {
    _tracker->Add(collider);
}

void Physics3D::Remove(const Collider& collider) {
    _tracker->Remove(collider);
}

void Physics3D::IgnoreLayerCollision(Layer a, Layer b, bool ignore) {
    Service<Physics3D>()._tracker->SetIgnored(a, b, ignore);
}

bool Physics3D::GetIgnoreLayerCollision(Layer a, Layer b) {
    return Service<Physics3D>()._tracker->IsIgnored(a, b);
}

}  // namespace Engine
