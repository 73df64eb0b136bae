/// A component's UI rectangle, its enabled flag, and components added beside it, in the fluent form of the
/// extension library.
#pragma once

#include <concepts>

#include "core/Core.h"
#include "core/extensions/Receivers.h"
#include "engine/ui/RectTransform.h"

namespace Core {

struct ComponentExtension {
    /// The component's transform when it is a UI rectangle; null for a plain transform.
    template <std::derived_from<Component> C>
    static RectTransform* rectTransform(const C& self) {
        return dynamic_cast<RectTransform*>(&Detail::TransformOf(self));
    }

    template <std::derived_from<Component> C>
    static C& Enable(C& self, bool enable = true) {
        Detail::Live(self).SetEnabled(enable);
        return self;
    }

    template <std::derived_from<Component> C>
    static C& Disable(C& self) {
        return Enable(self, false);
    }

    /// A new `N` on the receiver's object, whether or not it has one.
    template <std::derived_from<Component> N, std::derived_from<Component> C>
    static N& AddComponent(C& self) {
        return Detail::ObjectOf(self).template AddComponent<N>();
    }
};

}  // namespace Core
