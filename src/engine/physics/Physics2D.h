/// The 2D contacts and queries over every running 2D collider, triggers included. A service: made by the first
/// collider that runs or the first query, it finds the contacts once a frame in the contacts phase (see
/// ContactTracker.h for the rules, and IContactListener2D for the calls).
#pragma once

#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/scene/Layer.h"

namespace Engine {

class Collider2D;

namespace Detail {
struct Traits2D;
template <class Traits>
class ContactTracker;
}  // namespace Detail

class Physics2D {
public:
    Physics2D();
    ~Physics2D();
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    // The queries take colliders on the layers of the mask, in the order in which they started running.

    static Ref<Collider2D> OverlapPoint(Vec2 point, LayerMask mask = AllLayers);
    static std::vector<Ref<Collider2D>> OverlapPointAll(Vec2 point, LayerMask mask = AllLayers);
    static Ref<Collider2D> OverlapCircle(Vec2 center, float radius, LayerMask mask = AllLayers);
    static std::vector<Ref<Collider2D>> OverlapCircleAll(Vec2 center, float radius, LayerMask mask = AllLayers);

    /// Colliders on layers that ignore each other make no contacts; queries still find them. Both ways round.
    static void IgnoreLayerCollision(Layer a, Layer b, bool ignore = true);
    static bool GetIgnoreLayerCollision(Layer a, Layer b);

    /// For colliders, as they start and stop running.
    void Add(Collider2D& collider);
    void Remove(const Collider2D& collider);

private:
    template <class Test>
    std::vector<Ref<Collider2D>> Query(LayerMask mask, bool firstOnly, const Test& test) const;

    std::unique_ptr<Detail::ContactTracker<Detail::Traits2D>> _tracker;
};

}  // namespace Engine
