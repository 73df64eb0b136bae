/*
 * Pins down in which order the event bus delivers a message, and what happens when listeners come,
 * go, send or throw in the middle of a delivery. The subscribers write into one shared list, so
 * its order is the order of delivery across them. A test gives a subscriber an action, sends a
 * numbered message and compares the list. The last tests do the same through groups, which record
 * what they added and take it off the bus again.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/EventGroup.h"
#include "core/events/EventManager.h"
#include "engine/base/TypeBuilder.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using Core::EventGroup;
using Core::EventManager;
using Core::IEventMessage;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Ping final : IEventMessage {
    int Number = 0;
};
struct Pong final : IEventMessage {};

/// A subscriber that writes down what it hears, then does what it was told.
struct Ear {
    std::string Name;
    // A reference to the fixture's list, shared by the four ears, so that their entries interleave
    // in the order of the calls.
    std::vector<std::string>& Heard;
    std::function<void(const IEventMessage&)> Then;

    void OnMessage(const IEventMessage& message) {
        const auto* ping = dynamic_cast<const Ping*>(&message);
        // The cast gives null for another message class. An entry such as "B0" thus means that B
        // got a Ping numbered 0, and a bare "B" that it got something else.
        Heard.push_back(ping ? Name + std::to_string(ping->Number) : Name);
        // Runs after the entry is written, so the entry stands even if the action throws or
        // removes this ear.
        if (Then) Then(message);
    }
    /// Made anew at each use, as subscribers do.
    Core::EventListener Listener() { return {this, &Ear::OnMessage}; }
};

class EventManagerTest : public EngineTest {
protected:
    std::vector<std::string> Send(int number = 0) {
        // Cleared before sending, not after: when a listener throws, nothing is returned, but the
        // member still holds what was heard up to then.
        Heard.clear();
        Ping ping;
        ping.Number = number;
        Bus.SendMessage(ping);
        return Heard;
    }

    EventManager& Bus = EventManager::Instance();
    // Declared before the ears, so it is constructed before and destroyed after the objects that
    // refer to it.
    std::vector<std::string> Heard;
    Ear A{"A", Heard}, B{"B", Heard}, C{"C", Heard}, D{"D", Heard};
};

TEST_F(EventManagerTest, DeliversNewestFirstByTheWalkRule) {
    for (Ear* ear : {&A, &B, &C}) Bus.AddListener<Ping>(ear->Listener());
    // Adding A again neither doubles it nor makes it the newest: it is still heard last.
    Bus.AddListener<Ping>(A.Listener());
    EXPECT_THAT(Send(), ElementsAre("C0", "B0", "A0")) << "an equal listener is one entry";

    B.Then = [&](const IEventMessage&) {
        Bus.RemoveListener<Ping>(B.Listener());
        Bus.AddListener<Ping>(D.Listener());
    };
    EXPECT_THAT(Send(), ElementsAre("C0", "B0")) << "B's leaving ends the delivery; D waits";
    // The list is now A, C, D from oldest to newest. A was skipped in the delivery that B cut
    // short, but it is still registered.
    EXPECT_THAT(Send(), ElementsAre("D0", "C0", "A0"));

    C.Then = [&](const IEventMessage&) { Bus.RemoveListener<Ping>(A.Listener()); };
    EXPECT_THAT(Send(), ElementsAre("D0", "C0")) << "an older listener removed on the way hears nothing";
}

TEST_F(EventManagerTest, AMessageSentFromAListenerIsDeliveredFirst) {
    for (Ear* ear : {&A, &B, &C}) Bus.AddListener<Ping>(ear->Listener());
    B.Then = [&](const IEventMessage& message) {
        // B hears its own inner message too. Without this stop at number 1 it would send again
        // without end.
        if (static_cast<const Ping&>(message).Number > 0) return;
        Ping inner;
        inner.Number = 1;
        Bus.SendMessage(inner);
    };
    // The inner Ping reaches C, B and A while B is still handling the outer one; A gets the outer
    // message after that.
    EXPECT_THAT(Send(), ElementsAre("C0", "B0", "C1", "B1", "A1", "A0"));
}

TEST_F(EventManagerTest, TheEventIsTheGivenClassOrNumber) {
    Bus.AddListener<Ping>(A.Listener());
    Bus.AddListener<Pong>(B.Listener());
    Bus.AddListener(42, C.Listener());
    // Numbers picked by hand stay apart from those of classes, the first classes asked about too.
    for (int small : {1, 2, 3}) Bus.AddListener(small, D.Listener());
    // A class declared here has not been asked for its id anywhere else, so the id is given out at
    // this point, after the small numbers are in use.
    struct Fresh {};
    EXPECT_GE(Core::ClassId::Of<Fresh>().Value(), Core::ClassId::FirstClass);
    const Engine::TypeInfo& pongType = Engine::Types::Add<Pong>();

    // The ear's letter tells which event was chosen, the digit which message class arrived. "B0"
    // is therefore a Ping delivered under the event of Pong.
    const struct {
        const char* What;
        std::function<void()> Send;
        std::vector<std::string> Heard;
    } cases[] = {
        {"its own class", [&] { Bus.SendMessage(Pong{}); }, {"B"}},
        {"its own class, through its base", [&] { Bus.SendMessage(static_cast<const IEventMessage&>(Pong{})); }, {"B"}},
        {"another class by typeid", [&] { Bus.SendMessage(typeid(Pong), Ping{}); }, {"B0"}},
        {"another class by its type entry", [&] { Bus.SendMessage(pongType, Ping{}); }, {"B0"}},
        {"a number", [&] { Bus.SendMessage(42, Pong{}); }, {"C"}},
        {"a small number", [&] { Bus.SendMessage(1, Ping{}); }, {"D0"}},
        {"a class that nobody listens to", [&] { Bus.SendMessage(7, Ping{}); }, {}},
    };
    for (const auto& test : cases) {
        // These cases call the bus directly and not through the fixture's Send, so the list has to
        // be cleared here.
        Heard.clear();
        test.Send();
        EXPECT_EQ(Heard, test.Heard) << test.What;
    }
}

TEST_F(EventManagerTest, AFailingListenerEndsTheDeliveryAndGoesToTheSender) {
    for (Ear* ear : {&A, &B, &C}) Bus.AddListener<Ping>(ear->Listener());
    B.Then = [](const IEventMessage&) { throw std::runtime_error("B broke"); };
    EXPECT_THROW(Send(), std::runtime_error);
    EXPECT_THAT(Heard, ElementsAre("C0", "B0"));
    // An empty function is skipped by the ear. The next delivery then reaches the three of them,
    // so the exception cost no listener its registration.
    B.Then = nullptr;
    EXPECT_THAT(Send(), ElementsAre("C0", "B0", "A0"));
}

TEST_F(EventManagerTest, AnEventLeavesTheBusWithItsLastListener) {
    Bus.AddListener<Ping>(A.Listener());
    Bus.AddListener<Ping>(B.Listener());
    B.Then = [&](const IEventMessage&) {
        Bus.RemoveListener<Ping>(B.Listener());
        Bus.RemoveListener<Ping>(A.Listener());
        // Checked inside the delivery: the event is gone as soon as its last listener is removed,
        // not when the walk ends. Adding C then starts a new list.
        EXPECT_FALSE(Bus.HasListeners(Core::ClassId::Of<Ping>()));
        Bus.AddListener<Ping>(C.Listener());
    };
    EXPECT_THAT(Send(), ElementsAre("B0")) << "the new list is not part of this delivery";
    EXPECT_THAT(Send(), ElementsAre("C0"));

    Bus.AddListener<Pong>(A.Listener());
    Bus.RemoveAllListener();
    EXPECT_FALSE(Bus.HasListeners(Core::ClassId::Of<Ping>()));
    EXPECT_FALSE(Bus.HasListeners(Core::ClassId::Of<Pong>()));
    EXPECT_THAT(Send(), IsEmpty());
}

TEST_F(EventManagerTest, GroupsShareTheBusEntryOfAListener) {
    EventGroup first;
    EventGroup second;
    first.AddListener<Ping>(A.Listener());
    second.AddListener<Ping>(A.Listener());
    first.AddListener<Ping>(A.Listener());
    EXPECT_THAT(Send(), ElementsAre("A0"));

    // Both groups recorded A, but the bus holds one entry and does not count its owners, so the
    // first removal silences A for the second group as well.
    first.RemoveListener<Ping>(A.Listener());
    EXPECT_THAT(Send(), IsEmpty()) << "one group's removal takes the shared entry away";
    EXPECT_TRUE(second.IsRecorded(Core::ClassId::Of<Ping>(), A.Listener()));
    // Empties a record whose bus entry is already gone, which has to pass quietly.
    second.RemoveAllListener();

    Bus.AddListener<Ping>(B.Listener());
    first.RemoveListener<Ping>(B.Listener());
    EXPECT_THAT(Send(), ElementsAre("B0")) << "a group removes only what it added";
}

TEST_F(EventManagerTest, AGroupTakesOffWhatItAddedWhenEmptiedOrEnded) {
    Bus.AddListener<Ping>(D.Listener());
    // Held by pointer so that the test can end the group's life with reset and look at the bus
    // afterwards.
    auto group = std::make_unique<EventGroup>();
    group->AddListener<Ping>(A.Listener());
    group->AddListener<Pong>(B.Listener());
    group->RemoveAllListener();
    EXPECT_THAT(Send(), ElementsAre("D0"));
    EXPECT_FALSE(Bus.HasListeners(Core::ClassId::Of<Pong>()));

    group->AddListener<Ping>(A.Listener());
    // A was added again after D and is now the newer one, so it is heard first.
    EXPECT_THAT(Send(), ElementsAre("A0", "D0")) << "a group can be used again";
    group.reset();
    EXPECT_THAT(Send(), ElementsAre("D0"));
}

TEST_F(EventManagerTest, ADeliveryMayEmptyTheGroupOfItsOwnListener) {
    EventGroup group;
    for (Ear* ear : {&A, &B, &C}) group.AddListener<Ping>(ear->Listener());
    // The group takes off C, B and A while B is being called. A, not yet reached, hears nothing,
    // and the second send finds nobody.
    B.Then = [&](const IEventMessage&) { group.RemoveAllListener(); };
    EXPECT_THAT(Send(), ElementsAre("C0", "B0"));
    EXPECT_THAT(Send(), IsEmpty());
}

}  // namespace
}  // namespace Testing
