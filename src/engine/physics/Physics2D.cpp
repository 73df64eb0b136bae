/*
 * Joins the 2D colliders to the shared contact tracker and answers overlap queries. Colliders add
 * and remove themselves, and the tracker compares their contacts once in each contacts phase.
 * Queries walk the same member list but build each shape afresh, so they see objects where they
 * are now and not where the last step found them.
 */
#include "engine/physics/Physics2D.h"

#include "engine/base/Service.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/physics/ContactTracker.h"
#include "engine/scene/Runtime.h"

namespace Engine {

// Lets the tracker work on 2D types without virtual calls of its own; the choice is made at
// compile time.
struct Detail::Traits2D {
    using Collider = Collider2D;
    using Listener = IContactListener2D;
    using Shape = Shape2D;
    using Box = Rect;

    static Shape2D ShapeOf(const Collider2D& collider) { return collider.WorldShape(); }
    static Rect BoxOf(const Shape2D& shape) { return shape.Bounds(); }
    static bool IsEmpty(const Shape2D& shape) { return shape.IsEmpty(); }
    static float MinX(const Rect& box) { return box.x; }
    static float MaxX(const Rect& box) { return box.x + box.width; }
    // Only y is compared, because the tracker's sweep along x has already found that the boxes
    // meet there. Edges that just touch count: a box from 0 to 2 meets one that starts at 2.
    static bool BoxesMeet(const Rect& a, const Rect& b) { return a.y <= b.y + b.height && b.y <= a.y + a.height; }
    static bool ShapesMeet(const Shape2D& a, const Shape2D& b) { return a.Overlaps(b); }

    static void Call(IContactListener2D& listener, ContactPhase phase, bool isTrigger, Collider2D& own,
                     Collider2D& other) {
        if (isTrigger) {
            switch (phase) {
                case ContactPhase::Enter:
                    return listener.OnTriggerEnter2D(other);
                case ContactPhase::Stay:
                    return listener.OnTriggerStay2D(other);
                case ContactPhase::Exit:
                    return listener.OnTriggerExit2D(other);
            }
        }
        const Collision2D collision{own, other};
        switch (phase) {
            case ContactPhase::Enter:
                return listener.OnCollisionEnter2D(collision);
            case ContactPhase::Stay:
                return listener.OnCollisionStay2D(collision);
            case ContactPhase::Exit:
                return listener.OnCollisionExit2D(collision);
        }
    }
};

Physics2D::Physics2D() : _tracker(std::make_unique<Detail::ContactTracker<Detail::Traits2D>>()) {
    // The hook keeps a plain pointer to this object, which must therefore stay in place while the
    // hook can run.
    Runtime::Current().AddHook(Phase::Contacts, [this] { _tracker->Step(); });
}

// Defined here, where the tracker's type is complete, as the unique_ptr needs to delete it.
Physics2D::~Physics2D() = default;

void Physics2D::Add(Collider2D& collider) {
    _tracker->Add(collider);
}

void Physics2D::Remove(const Collider2D& collider) {
    _tracker->Remove(collider);
}

template <class Test>
std::vector<Ref<Collider2D>> Physics2D::Query(LayerMask mask, bool firstOnly, const Test& test) const {
    std::vector<Ref<Collider2D>> found;
    for (const auto& member : _tracker->Members()) {
        Collider2D& collider = *member.Collider;
        // The layer is tested first, so no shape is built for a collider that the mask leaves out.
        if ((MaskOf(collider.GetObject().GetLayer()) & mask) == 0 || !test(collider.WorldShape())) continue;
        found.emplace_back(&collider);
        // Members stand in the order in which they started running, so the first hit is the
        // longest-running collider and not the nearest. Disabling and enabling a collider moves it
        // to the end.
        if (firstOnly) break;
    }
    return found;
}

Ref<Collider2D> Physics2D::OverlapPoint(Vec2 point, LayerMask mask) {
    const auto found =
        Service<Physics2D>().Query(mask, true, [&](const Shape2D& shape) { return shape.Contains(point); });
    return found.empty() ? nullptr : found.front();
}

std::vector<Ref<Collider2D>> Physics2D::OverlapPointAll(Vec2 point, LayerMask mask) {
    return Service<Physics2D>().Query(mask, false, [&](const Shape2D& shape) { return shape.Contains(point); });
}

Ref<Collider2D> Physics2D::OverlapCircle(Vec2 center, float radius, LayerMask mask) {
    const Shape2D circle = Shape2D::Circle(center, radius);
    const auto found =
        Service<Physics2D>().Query(mask, true, [&](const Shape2D& shape) { return shape.Overlaps(circle); });
    return found.empty() ? nullptr : found.front();
}

std::vector<Ref<Collider2D>> Physics2D::OverlapCircleAll(Vec2 center, float radius, LayerMask mask) {
    const Shape2D circle = Shape2D::Circle(center, radius);
    return Service<Physics2D>().Query(mask, false, [&](const Shape2D& shape) { return shape.Overlaps(circle); });
}

// Works in both directions and affects contacts only, not the queries above. A pair that already
// touches gets an exit in the next step if both still run.
void Physics2D::IgnoreLayerCollision(Layer a, Layer b, bool ignore) {
    Service<Physics2D>()._tracker->SetIgnored(a, b, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(Layer a, Layer b) {
    return Service<Physics2D>()._tracker->IsIgnored(a, b);
}

}  // namespace Engine
