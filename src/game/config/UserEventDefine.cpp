/*
 * Packs gold and scene arguments into messages and hands them to the shared EventManager; no
 * sender checks its values, so a wrong scene name or guest id travels on unchanged.
 */
#include "game/config/UserEventDefine.h"

#include "core/events/EventManager.h"

namespace Code::UserEventDefine {

void GoldChange::SendEventMessage(int gold) {
    GoldChange message;
    message.gold = gold;
    EventManager::Instance().SendMessage(message);
}

void ChangeScene::SendEventMessage(std::string sceneName, int characterID) {
    ChangeScene message;
    // `sceneName` is this function's own copy, so moving it spares a second one.
    message.sceneName = std::move(sceneName);
    message.characterID = characterID;
    EventManager::Instance().SendMessage(message);
}

void EnterGameScene::SendEventMessage(int characterID) {
    EnterGameScene message;
    message.characterID = characterID;
    EventManager::Instance().SendMessage(message);
}

}  // namespace Code::UserEventDefine
