/// The 3D contacts between every running 3D collider. A service: made by the first collider that runs, it finds
/// the contacts once a frame in the contacts phase, by the rules of ContactTracker.h, and tells IContactListener3D.
#pragma once

#include <memory>

#include "engine/scene/Layer.h"

namespace Engine {

class Collider;

namespace Detail {
struct Traits3D;
template <class Traits>
class ContactTracker;
}  // namespace Detail

class Physics3D {
public:
    Physics3D();
    ~Physics3D();
    Physics3D(const Physics3D&) = delete;
    Physics3D& operator=(const Physics3D&) = delete;

    /// Colliders on layers that ignore each other make no contacts. Both ways round.
    static void IgnoreLayerCollision(Layer a, Layer b, bool ignore = true);
    static bool GetIgnoreLayerCollision(Layer a, Layer b);

    /// For colliders, as they start and stop running.
    void Add(Collider& collider);
    void Remove(const Collider& collider);

private:
    std::unique_ptr<Detail::ContactTracker<Detail::Traits3D>> _tracker;
};

}  // namespace Engine
