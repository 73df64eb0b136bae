/// What an owner needs of a record of the listeners that it added to the event bus.
#pragma once

#include <concepts>

#include "core/ClassId.h"
#include "core/events/IEventMessage.h"

namespace Core {

class IEventGroup {
public:
    virtual ~IEventGroup() = default;

    template <std::derived_from<IEventMessage> T>
    void AddListener(EventListener listener) {
        AddListener(ClassId::Of<T>(), std::move(listener));
    }
    virtual void AddListener(ClassId event, EventListener listener) = 0;
    virtual void RemoveAllListener() = 0;
};

}  // namespace Core
