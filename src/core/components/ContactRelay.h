/// The common part of the contact relays: components that turn the physics' contact calls on their object into a
/// content-wired event and a code event, for contacts with objects on the layers of a mask.
///
/// A relay passes nothing until its mask has a layer: content sets it. Like every contact call, a relay hears only
/// while it runs (enabled, on an active object). For each contact that passes, the wired event runs first, then
/// the code event's handlers.
#pragma once

#include "core/Core.h"
#include "core/components/CodeEvent.h"
#include "core/extensions/LayerMaskUtility.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"
#include "engine/scene/SceneObject.h"

namespace Core {

template <class WiredEvent, class Contact>
class ContactRelay : public Component {
public:
    /// What the code event's handlers are given: the other collider, or the collision.
    using Event = CodeEvent<ContactRelay, Contact>;
    using ContactType = Contact;

    LayerMask Mask() const { return _mask; }
    void SetMask(LayerMask mask) { _mask = mask; }
    WiredEvent& Wired() { return _event; }

protected:
    void Relay(const SceneObject& other, const Event& code, Contact contact) const {
        if (!LayerMaskUtility::IsInLayerMask(other, _mask)) return;
        _event.Invoke();
        code.Raise(contact);
    }

    LayerMask _mask = 0;
    WiredEvent _event;
};

}  // namespace Core
