#include "core/events/EventGroup.h"

#include "core/events/EventManager.h"

namespace Core {

namespace {
/// A starting size, not a limit.
constexpr std::size_t ExpectedEvents = 20;
}  // namespace

EventGroup::EventGroup() {
    _listeners.reserve(ExpectedEvents);
}

EventGroup::~EventGroup() {
    // The bus ends with the engine; a group that outlives it has nothing left to take off.
    if (EventManager::Find()) RemoveAllListener();
}

void EventGroup::AddListener(ClassId event, EventListener listener) {
    _listeners[event.Value()].Add(listener);
    EventManager::Instance().AddListener(event, std::move(listener));
}

void EventGroup::RemoveListener(ClassId event, const EventListener& listener) {
    const auto found = _listeners.find(event.Value());
    if (found == _listeners.end() || !found->second.Contains(listener)) return;
    EventManager::Instance().RemoveListener(event, listener);
    found->second.Remove(listener);
}

void EventGroup::RemoveAllListener() {
    EventManager* bus = EventManager::Find();
    for (auto& [event, listeners] : _listeners) {
        if (bus) {
            listeners.WalkNewestFirst(
                [bus, id = event](const EventListener& listener) { bus->RemoveListener(id, listener); });
        }
        listeners.Clear();
    }
    _listeners.clear();
}

bool EventGroup::IsRecorded(ClassId event, const EventListener& listener) const {
    const auto found = _listeners.find(event.Value());
    return found != _listeners.end() && found->second.Contains(listener);
}

}  // namespace Core
