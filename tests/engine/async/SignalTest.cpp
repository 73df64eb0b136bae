#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/async/FrameFixture.h"
#include "engine/async/Signal.h"

namespace {

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct Counter : Object {
    std::vector<int> Seen;
    void Hear(int value) { Seen.push_back(value); }
};

class SignalTest : public Testing::FrameFixture {
protected:
    Signal<int> signal;
    std::vector<std::string> lines;

    Listener<int> Line(std::string name) {
        return [this, name](int value) { lines.push_back(name + std::to_string(value)); };
    }
};

TEST_F(SignalTest, ListenersHearInTheOrderThatTheyConnected) {
    Counter counter;
    signal.Connect(Line("a"));
    signal.Connect({&counter, &Counter::Hear});
    signal.Connect(Line("b"));
    signal.Emit(1);
    EXPECT_THAT(lines, ElementsAre("a1", "b1"));
    signal.Disconnect({&counter, &Counter::Hear});
    signal.Emit(2);
    EXPECT_THAT(counter.Seen, ElementsAre(1));
    signal.DisconnectAll();
    signal.Emit(3);
    EXPECT_EQ(lines.size(), 4u);
}

TEST_F(SignalTest, ListenersMayConnectDisconnectOrThrowDuringAnEmit) {
    const Listener<int> late = Line("late");
    const Listener<int> victim = Line("victim");
    signal.Connect([&](int value) {
        lines.push_back("first" + std::to_string(value));
        if (value == 1) {
            signal.Connect(late);
            signal.Disconnect(victim);
        }
    });
    signal.Connect([](int) { throw std::runtime_error("a listener failed"); });
    signal.Connect(victim);
    signal.Connect(Line("last"));
    signal.Emit(1);
    EXPECT_THAT(lines, ElementsAre("first1", "last1"));
    EXPECT_THAT(Failures(), ElementsAre(HasSubstr("a listener failed")));
    signal.Emit(2);
    EXPECT_THAT(lines, ElementsAre("first1", "last1", "first2", "last2", "late2"));
}

TEST_F(SignalTest, AListenerMayDestroyTheSignal) {
    auto owned = std::make_unique<Signal<>>();
    int calls = 0;
    owned->Connect([&] {
        ++calls;
        owned.reset();
    });
    owned->Connect([&] { ++calls; });
    owned->Emit();
    EXPECT_EQ(calls, 2);
}

TEST_F(SignalTest, ConnectionsEndWithTheirScopeAndTheirObject) {
    Scope scope;
    auto counter = std::make_unique<Counter>();
    signal.Connect(scope, Line("scoped"));
    signal.Connect({counter.get(), &Counter::Hear});
    signal.Emit(1);
    EXPECT_THAT(counter->Seen, ElementsAre(1));
    scope.End();
    counter.reset();
    signal.Emit(2);
    EXPECT_THAT(lines, ElementsAre("scoped1"));
}

}  // namespace
