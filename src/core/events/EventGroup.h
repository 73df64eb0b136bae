/// A record of the listeners that one owner added to the event bus, so that the owner can take them all off in one
/// call when it ends. It can be used again afterwards.
///
/// The bus holds each listener once per event, so two groups that add the same listener share its one entry: when
/// either removes it, it hears no more. Ending the group takes its listeners off the bus too, so that none outlives
/// an owner that is not an engine object.
#pragma once

#include <unordered_map>

#include "core/WalkList.h"
#include "core/events/IEventGroup.h"

namespace Core {

class EventGroup final : public IEventGroup {
public:
    EventGroup();
    ~EventGroup() override;
    EventGroup(const EventGroup&) = delete;
    EventGroup& operator=(const EventGroup&) = delete;

    using IEventGroup::AddListener;
    /// Records the listener unless it is recorded already, and adds it to the bus in any case.
    void AddListener(ClassId event, EventListener listener) override;

    template <std::derived_from<IEventMessage> T>
    void RemoveListener(const EventListener& listener) {
        RemoveListener(ClassId::Of<T>(), listener);
    }
    /// Only a listener that this group recorded is taken off the bus.
    void RemoveListener(ClassId event, const EventListener& listener);

    /// Takes every recorded listener off the bus, newest first within each event, and forgets them.
    void RemoveAllListener() override;

    bool IsRecorded(ClassId event, const EventListener& listener) const;

private:
    /// Lists that become empty stay until `RemoveAllListener`.
    std::unordered_map<int, WalkList<EventListener>> _listeners;
};

}  // namespace Core
