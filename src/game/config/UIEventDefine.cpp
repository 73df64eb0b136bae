/*
 * Turns plain arguments into the make-over screen's messages: each sender sets the fields of a
 * local message and passes it to the shared EventManager.
 */
#include "game/config/UIEventDefine.h"

#include "core/events/EventManager.h"

namespace Code::UIEventDefine {

void ShowItemList::SendEventMessage(std::shared_ptr<IItemShowStrategy> strategy, bool random) {
    ShowItemList message;
    // The strategy arrives by value and is moved on, so the message takes over the caller's share
    // without another reference count change; `strategy` is empty afterwards.
    message.Strategy = std::move(strategy);
    message.Random = random;
    EventManager::Instance().SendMessage(message);
}

void HideItemList::SendEventMessage() {
    HideItemList message;
    EventManager::Instance().SendMessage(message);
}

void LookAds2SkipButton::SendEventMessage(bool visual) {
    LookAds2SkipButton message;
    message.visual = visual;
    EventManager::Instance().SendMessage(message);
}

void ResetButton::SendEventMessage(bool visual) {
    ResetButton message;
    message.visual = visual;
    EventManager::Instance().SendMessage(message);
}

void ShowFingerTips::SendEventMessage(EFingerPath path, bool show) {
    ShowFingerTips message;
    message._path = path;
    message._show = show;
    EventManager::Instance().SendMessage(message);
}

}  // namespace Code::UIEventDefine
