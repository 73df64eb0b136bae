/*
 * Each sender here fills a fresh message and passes it to the shared EventManager, so callers need
 * neither build a message nor reach the manager.
 */
#include "game/config/RoomsEventDefine.h"

#include "core/events/EventManager.h"

namespace Code::RoomsEventDefine {

void RoomsItemSelect::SendEventMessage(int optionIndex, int detailIndex) {
    RoomsItemSelect message;
    message.optionIndex = optionIndex;
    message.detailIndex = detailIndex;
    EventManager::Instance().SendMessage(message);
}

void RoomsItemUnlock::SendEventMessage() {
    RoomsItemUnlock message;
    EventManager::Instance().SendMessage(message);
}

}  // namespace Code::RoomsEventDefine
