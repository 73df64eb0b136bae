/// The event bus: hands a message at once, on the caller's thread, to the listeners of its class, newest first.
///
/// Each event's listeners are walked by `WalkList`'s rule: a listener that is removed during its own call ends the
/// delivery there, so the newest subscriber can keep a message from the older ones. A message sent from a listener
/// is delivered completely before the outer one goes on. A delivery allocates nothing. What a listener throws ends
/// the delivery and goes on to the sender. Main thread only.
#pragma once

#include <concepts>
#include <typeinfo>
#include <unordered_map>

#include "core/ClassId.h"
#include "core/WalkList.h"
#include "core/events/IEventMessage.h"
#include "core/single/SingleTon.h"

namespace Core {

class EventManager final : public SingleTon<EventManager> {
public:
    /// Event ids are message classes, their `TypeInfo` or `typeid`, or plain numbers. An equal listener that is
    /// there already is not added again.
    template <std::derived_from<IEventMessage> T>
    void AddListener(EventListener listener) {
        AddListener(ClassId::Of<T>(), std::move(listener));
    }
    void AddListener(ClassId event, EventListener listener);

    template <std::derived_from<IEventMessage> T>
    void RemoveListener(const EventListener& listener) {
        RemoveListener(ClassId::Of<T>(), listener);
    }
    void RemoveListener(ClassId event, const EventListener& listener);

    void RemoveAllListener();

    /// To the listeners of the message's own class.
    template <std::derived_from<IEventMessage> T>
    void SendMessage(const T& message) {
        // Sent through a base, the message still goes to its own class.
        SendMessage(typeid(message) == typeid(T) ? ClassId::Of<T>() : ClassId(typeid(message)), message);
    }
    /// To the listeners of `event`, whatever the message's class.
    void SendMessage(ClassId event, const IEventMessage& message);

    /// Whether any listener is registered for the event.
    bool HasListeners(ClassId event) const { return _listeners.contains(event.Value()); }

private:
    friend class SingleTon<EventManager>;

    EventManager();

    /// An event is here only while it has listeners.
    std::unordered_map<int, WalkList<EventListener>> _listeners;
};

}  // namespace Core
