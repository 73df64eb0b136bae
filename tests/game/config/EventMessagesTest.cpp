/*
 * Checks that the event manager delivers a message to the listeners of its own class and to no
 * others. Hear registers a listener for one message class and appends a line of text to Heard for
 * each message that arrives. The static SendEventMessage of each class builds the message from its
 * arguments and sends it. Listeners have to be registered before anything is sent.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/EventManager.h"
#include "game/config/BeautyPropEventDefine.h"
#include "game/config/RoomsEventDefine.h"
#include "game/config/UIEventDefine.h"
#include "game/config/UserEventDefine.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Code;

class EventMessagesTest : public EngineTest {
protected:
    /// Listens to messages of class `T` and keeps what `describe` makes of each.
    template <class T, class Describe>
    void Hear(Describe describe) {
        Core::EventManager::Instance().AddListener<T>(
            Core::EventListener([this, describe](const Core::IEventMessage& message) {
                // The cast is to a reference, so a message of another class would throw
                // std::bad_cast instead of being described wrongly. The listener holds its own
                // copy of describe, because it is called after Hear has returned.
                Heard.push_back(describe(dynamic_cast<const T&>(message)));
            }));
    }

    std::vector<std::string> Heard;
};

TEST_F(EventMessagesTest, SendingPassesTheArgumentsToTheListenersOfThatClassOnly) {
    Hear<UserEventDefine::ChangeScene>(
        [](const auto& m) { return "change " + m.sceneName + " " + std::to_string(m.characterID); });
    // This class is never sent below, so an "enter" line in Heard would mean that a message
    // reached the wrong listener.
    Hear<UserEventDefine::EnterGameScene>([](const auto& m) { return "enter " + std::to_string(m.characterID); });
    Hear<UIEventDefine::ShowFingerTips>([](const auto& m) {
        return "finger " + std::to_string(static_cast<int>(m._path)) + " " + std::to_string(m._show);
    });
    Hear<BeautyPropEventDefine::Fsm_AcneTool_BlackheadAnimationPlayHalf>([](const auto& m) {
        return "half " + std::to_string(m.blackHeadIndex) + " " + std::to_string(m.animationParameter);
    });
    Hear<RoomsEventDefine::RoomsItemSelect>(
        [](const auto& m) { return "select " + std::to_string(m.optionIndex) + " " + std::to_string(m.detailIndex); });

    UserEventDefine::ChangeScene::SendEventMessage("Home2Main", 7);
    UIEventDefine::ShowFingerTips::SendEventMessage(EFingerPath::Move, true);
    BeautyPropEventDefine::Fsm_AcneTool_BlackheadAnimationPlayHalf::SendEventMessage(2, -5);
    RoomsEventDefine::RoomsItemSelect::SendEventMessage(3, 4);
    // Nobody listens to these: they are dropped.
    BeautyPropEventDefine::Fsm_AcneTool_BlackheadAnimationPlayComplete::SendEventMessage();
    UserEventDefine::GoldChange::SendEventMessage(10);

    // Comparing the whole list checks the arguments, the order of arrival and that nothing extra
    // came. In "finger 1 1" the first number is the value of Move and the second is true.
    EXPECT_EQ(Heard, (std::vector<std::string>{"change Home2Main 7", "finger 1 1", "half 2 -5", "select 3 4"}));
}

}  // namespace
}  // namespace Testing
