/// The bookkeeping that the 2D and 3D physics share: which running colliders touch, and who hears of it. Once a
/// step it finds the touching pairs, compares them with the last step's and tells both sides of each pair that
/// began, lasted or ended.
///
/// A collider gets a new serial number each time that it starts running, and pairs are known by serials. So a
/// contact is forgotten, without an exit, as soon as either side stops running (hidden, disabled or destroyed),
/// and the same two colliders touching after either is shown again make a new contact with a new enter.
/// Colliders on the same object never touch. Listeners are told in the order of their components; each call may
/// hide, move or destroy anything, and whatever a step no longer concerns hears nothing more in it.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/Error.h"
#include "engine/scene/Layer.h"
#include "engine/scene/SceneObject.h"

namespace Engine::Detail {

enum class ContactPhase { Enter, Stay, Exit };

/// `Traits` gives the types Collider, Listener, Shape and Box, and:
///   static Shape ShapeOf(const Collider&);   static Box BoxOf(const Shape&);   static bool IsEmpty(const Shape&);
///   static float MinX(const Box&), MaxX(const Box&);   static bool BoxesMeet(const Box&, const Box&);
///   static bool ShapesMeet(const Shape&, const Shape&);
///   static void Call(Listener&, ContactPhase, bool isTrigger, Collider& own, Collider& other);
template <class Traits>
class ContactTracker {
public:
    using ColliderType = typename Traits::Collider;
    using ListenerType = typename Traits::Listener;

    struct Member {
        ColliderType* Collider;
        std::uint64_t Serial;
    };

    void Add(ColliderType& collider) {
        Remove(collider);
        _members.push_back({&collider, ++_lastSerial});
    }

    void Remove(const ColliderType& collider) {
        std::erase_if(_members, [&](const Member& member) { return member.Collider == &collider; });
    }

    /// In the order in which they started running.
    const std::vector<Member>& Members() const { return _members; }

    void SetIgnored(Layer a, Layer b, bool ignored) {
        const auto mark = [&](Layer from, Layer to) {
            LayerMask& mask = _ignored.at(static_cast<int>(from));
            mask = ignored ? mask | MaskOf(to) : mask & ~MaskOf(to);
        };
        mark(a, b);
        mark(b, a);
    }
    bool IsIgnored(Layer a, Layer b) const { return (_ignored.at(static_cast<int>(a)) & MaskOf(b)) != 0; }

    void Step() {
        std::vector<Pair> pairs = FindPairs();
        std::vector<Notice> notices;
        // Endings first, so that a collider passing from one trigger into the next leaves before it enters.
        for (const Pair& old : _pairs) {
            if (!std::ranges::binary_search(pairs, old) && Find(old.A) && Find(old.B)) {
                notices.push_back({old, ContactPhase::Exit});
            }
        }
        for (const Pair& pair : pairs) {
            const bool isOld = std::ranges::binary_search(_pairs, pair);
            notices.push_back({pair, isOld ? ContactPhase::Stay : ContactPhase::Enter});
        }
        _pairs = std::move(pairs);
        for (const Notice& notice : notices) {
            if (!Tell(notice, notice.Which.A, notice.Which.B)) continue;
            Tell(notice, notice.Which.B, notice.Which.A);
        }
    }

private:
    struct Pair {
        std::uint64_t A, B;
        bool IsTrigger;
        auto operator<=>(const Pair&) const = default;
    };

    struct Notice {
        Pair Which;
        ContactPhase Phase;
    };

    ColliderType* Find(std::uint64_t serial) const {
        const auto found = std::ranges::lower_bound(_members, serial, {}, &Member::Serial);
        return found != _members.end() && found->Serial == serial ? found->Collider : nullptr;
    }

    std::vector<Pair> FindPairs() const {
        struct Candidate {
            const Member* Entry;
            typename Traits::Shape Shape;
            typename Traits::Box Box;
        };
        std::vector<Candidate> candidates;
        candidates.reserve(_members.size());
        for (const Member& member : _members) {
            auto shape = Traits::ShapeOf(*member.Collider);
            if (Traits::IsEmpty(shape)) continue;
            const auto box = Traits::BoxOf(shape);
            candidates.push_back({&member, std::move(shape), box});
        }
        std::ranges::sort(candidates, {}, [](const Candidate& c) { return Traits::MinX(c.Box); });

        std::vector<Pair> pairs;
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            const Candidate& a = candidates[i];
            for (std::size_t j = i + 1; j < candidates.size() && Traits::MinX(candidates[j].Box) <= Traits::MaxX(a.Box);
                 ++j) {
                const Candidate& b = candidates[j];
                const ColliderType& first = *a.Entry->Collider;
                const ColliderType& second = *b.Entry->Collider;
                if (&first.GetObject() == &second.GetObject()) continue;
                if (IsIgnored(first.GetObject().GetLayer(), second.GetObject().GetLayer())) continue;
                if (!Traits::BoxesMeet(a.Box, b.Box) || !Traits::ShapesMeet(a.Shape, b.Shape)) continue;
                pairs.push_back({std::min(a.Entry->Serial, b.Entry->Serial), std::max(a.Entry->Serial, b.Entry->Serial),
                                 first.IsTrigger() || second.IsTrigger()});
            }
        }
        std::ranges::sort(pairs);
        return pairs;
    }

    /// Tells the listeners on one side's object. False once the contact no longer stands.
    bool Tell(const Notice& notice, std::uint64_t own, std::uint64_t other) {
        const auto stands = [&] { return Find(own) && Find(other); };
        if (!stands()) return false;
        std::vector<Ref<Component>> listeners;
        for (const auto& component : Find(own)->GetObject().Components()) {
            if (dynamic_cast<ListenerType*>(component.get())) listeners.emplace_back(component.get());
        }
        for (const Ref<Component>& listener : listeners) {
            Component* component = listener.Get();
            if (!component || !component->IsActiveAndEnabled()) continue;
            if (!stands()) return false;
            Guarded([&] {
                Traits::Call(dynamic_cast<ListenerType&>(*component), notice.Phase, notice.Which.IsTrigger, *Find(own),
                             *Find(other));
            });
        }
        return stands();
    }

    std::vector<Member> _members;
    /// Sorted.
    std::vector<Pair> _pairs;
    std::uint64_t _lastSerial = 0;
    /// For each layer, the layers that it does not touch.
    std::array<LayerMask, 32> _ignored{};
};

}  // namespace Engine::Detail
