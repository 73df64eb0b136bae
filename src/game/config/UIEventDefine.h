/// The messages that the step nodes send to the make-over screen: its item list, its buttons and the finger hint.
#pragma once

#include <memory>

#include "core/events/IEventMessage.h"
#include "game/Code.h"
#include "game/config/EFingerPath.h"

namespace Code {

class IItemShowStrategy;

namespace UIEventDefine {

/// Show the current step's item list with the strategy; `Random` shuffles the cells.
class ShowItemList final : public IEventMessage {
public:
    std::shared_ptr<IItemShowStrategy> Strategy;
    bool Random = false;

    static void SendEventMessage(std::shared_ptr<IItemShowStrategy> strategy, bool random);
};

/// Hide the item list.
class HideItemList final : public IEventMessage {
public:
    static void SendEventMessage();
};

/// Show or hide the skip-by-ad button.
class LookAds2SkipButton final : public IEventMessage {
public:
    bool visual = false;

    static void SendEventMessage(bool visual);
};

/// Show or hide the reset button.
class ResetButton final : public IEventMessage {
public:
    bool visual = false;

    static void SendEventMessage(bool visual);
};

/// Show or hide the animated finger hint along the path.
class ShowFingerTips final : public IEventMessage {
public:
    EFingerPath _path = EFingerPath::Loop;
    bool _show = false;

    static void SendEventMessage(EFingerPath path, bool show);
};

}  // namespace UIEventDefine

}  // namespace Code
