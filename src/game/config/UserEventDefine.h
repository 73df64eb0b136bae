/// The messages of gold and of scene changes.
#pragma once

#include <string>

#include "core/events/IEventMessage.h"
#include "game/Code.h"

namespace Code {

namespace UserEventDefine {

/// The gold balance is now `gold`.
class GoldChange final : public IEventMessage {
public:
    int gold = 0;

    static void SendEventMessage(int gold);
};

/// Switch to the scene `sceneName` ("Home", "Main" or "Home2Main") for the guest `characterID`.
class ChangeScene final : public IEventMessage {
public:
    std::string sceneName;
    int characterID = 0;

    static void SendEventMessage(std::string sceneName, int characterID);
};

/// The salon scene is ready; start the visit of the guest `characterID`.
class EnterGameScene final : public IEventMessage {
public:
    int characterID = 0;

    static void SendEventMessage(int characterID);
};

}  // namespace UserEventDefine

}  // namespace Code
