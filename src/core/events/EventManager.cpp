#include "core/events/EventManager.h"

namespace Core {

namespace {
/// A starting size, not a limit.
constexpr std::size_t ExpectedEvents = 1000;
}  // namespace

EventManager::EventManager() {
    _listeners.reserve(ExpectedEvents);
}

void EventManager::AddListener(ClassId event, EventListener listener) {
    _listeners[event.Value()].Add(std::move(listener));
}

void EventManager::RemoveListener(ClassId event, const EventListener& listener) {
    const auto found = _listeners.find(event.Value());
    if (found == _listeners.end() || !found->second.Remove(listener)) return;
    // A delivery that is walking this list ended with the removal, so the list may go now.
    if (found->second.IsEmpty()) _listeners.erase(found);
}

void EventManager::RemoveAllListener() {
    for (auto& [event, listeners] : _listeners) listeners.Clear();
    _listeners.clear();
}

void EventManager::SendMessage(ClassId event, const IEventMessage& message) {
    const auto found = _listeners.find(event.Value());
    if (found == _listeners.end()) return;
    found->second.WalkNewestFirst([&message](const EventListener& listener) { listener(message); });
}

}  // namespace Core
