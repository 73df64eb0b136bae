/// The base of every message that the event bus carries. The message's class is its event: a message class holds
/// its data as public fields and offers a static `SendEventMessage` taking them.
#pragma once

#include "core/Core.h"
#include "engine/base/Listener.h"

namespace Core {

class IEventMessage {
public:
    virtual ~IEventMessage() = default;
};

/// Written `{this, &Owner::OnMessage}`; made anew from the same method of the same object, it finds the same entry.
using EventListener = Listener<const IEventMessage&>;

}  // namespace Core
