/// The messages of the salon's rooms.
#pragma once

#include "core/events/IEventMessage.h"
#include "game/Code.h"

namespace Code {

namespace RoomsEventDefine {

/// Show item `detailIndex` of room option `optionIndex`.
class RoomsItemSelect final : public IEventMessage {
public:
    int optionIndex = 0;
    int detailIndex = 0;

    static void SendEventMessage(int optionIndex, int detailIndex);
};

/// Experience or furniture changed; the rooms screen refreshes.
class RoomsItemUnlock final : public IEventMessage {
public:
    static void SendEventMessage();
};

}  // namespace RoomsEventDefine

}  // namespace Code
