/*
 * Checks who hears a Signal, in what order, and what listeners may do to the signal while it is
 * emitting. Listeners append their name and the emitted value to a list, so "a1" means that
 * listener a heard 1. The harder tests connect, disconnect, throw, emit again or destroy the
 * signal from within a listener, and the recorded order shows how the emit in progress copes.
 * Others tie connections to the life of a Scope or an Object, and count allocations during an
 * emit.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/async/FrameFixture.h"
#include "engine/async/Signal.h"
#include "support/AllocationCounter.h"

namespace {

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Deriving from Object lets a connection made from an object and a method end when the object is
// destroyed.
struct Counter : Object {
    std::vector<int> Seen;
    void Hear(int value) { Seen.push_back(value); }
};

class SignalTest : public Testing::FrameFixture {
protected:
    Signal<int> signal;
    std::vector<std::string> lines;

    // The name is captured by value because the listener outlives the argument.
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
    // A pair built anew from the same object and method matches the connected one, so no copy of
    // the listener has to be kept.
    signal.Disconnect({&counter, &Counter::Hear});
    signal.Emit(2);
    EXPECT_THAT(counter.Seen, ElementsAre(1));
    signal.DisconnectAll();
    signal.Emit(3);
    // Two lines from each of the first two emits (a1, b1, a2, b2) and none from the third.
    EXPECT_EQ(lines.size(), 4u);
}

TEST_F(SignalTest, ListenersMayConnectDisconnectOrThrowDuringAnEmit) {
    const Listener<int> late = Line("late");
    const Listener<int> victim = Line("victim");
    signal.Connect([&](int value) {
        lines.push_back("first" + std::to_string(value));
        if (value == 1) {
            // A listener added during an emit waits for the next one, while one removed before its
            // turn is skipped at once. So emit 1 gives neither "late1" nor "victim1", and "late2"
            // comes last in emit 2.
            signal.Connect(late);
            signal.Disconnect(victim);
        }
    });
    signal.Connect([](int) { throw std::runtime_error("a listener failed"); });
    signal.Connect(victim);
    signal.Connect(Line("last"));
    signal.Emit(1);
    EXPECT_THAT(lines, ElementsAre("first1", "last1"));
    // Looked at before the second emit, in which the same listener throws again and logs another
    // error.
    EXPECT_THAT(Failures(), ElementsAre(HasSubstr("a listener failed")));
    signal.Emit(2);
    EXPECT_THAT(lines, ElementsAre("first1", "last1", "first2", "last2", "late2"));
}

TEST_F(SignalTest, AListenerMayDestroyTheSignal) {
    auto owned = std::make_unique<Signal<>>();
    int calls = 0;
    owned->Connect([&] {
        ++calls;
        // The signal is gone while its Emit is still on the stack, yet the second listener is
        // called too, which makes 2 calls.
        owned.reset();
    });
    owned->Connect([&] { ++calls; });
    owned->Emit();
    EXPECT_EQ(calls, 2);
}

TEST_F(SignalTest, AListenerMayEmitAgainAndDestroyTheSignalInTheInnerEmit) {
    auto owned = std::make_unique<Signal<int>>();
    std::vector<std::string> heard;
    const Listener<int> quiet = [&](int value) { heard.push_back("quiet" + std::to_string(value)); };
    owned->Connect([&](int value) {
        heard.push_back("outer" + std::to_string(value));
        // The inner emit runs to its end first: outer2 removes `quiet`, then last2 is heard. Back
        // in the outer emit `quiet` is skipped as well, leaving only last1.
        if (value == 1) owned->Emit(2);
        if (value == 2) owned->Disconnect(quiet);
        if (value == 3) owned->Emit(4);
        if (value == 4) owned.reset();
    });
    owned->Connect(quiet);
    owned->Connect([&](int value) { heard.push_back("last" + std::to_string(value)); });
    owned->Emit(1);
    EXPECT_THAT(heard, ElementsAre("outer1", "outer2", "last2", "last1"));
    heard.clear();
    owned->Emit(3);
    // Both emits go on over the listeners that there were once the signal is gone.
    EXPECT_THAT(heard, ElementsAre("outer3", "outer4", "last4", "last3"));
}

TEST_F(SignalTest, AnEmitAllocatesNothing) {
    Scope scope;
    int heard = 0;
    for (int i = 0; i < 5; ++i) signal.Connect(scope, [&heard](int value) { heard += value; });
    // Made before the counting starts, so that its string isn't counted. Disconnecting a listener
    // that isn't connected must allocate nothing either, even in the middle of an emit.
    const Listener<int> absent = Line("absent");
    signal.Connect([&](int) { signal.Disconnect(absent); });
    EXPECT_EQ(Testing::AllocationCounter::Of([&] {
                  for (int i = 0; i < 10; ++i) signal.Emit(1);
              }),
              0);
    // Five listeners add 1 in each of ten emits.
    EXPECT_EQ(heard, 50);
}

TEST_F(SignalTest, ConnectionsEndWithTheirScopeAndTheirObject) {
    Scope scope;
    auto counter = std::make_unique<Counter>();
    signal.Connect(scope, Line("scoped"));
    signal.Connect({counter.get(), &Counter::Hear});
    signal.Emit(1);
    EXPECT_THAT(counter->Seen, ElementsAre(1));
    scope.End();
    // The signal must not call Hear on the destroyed counter in the next emit.
    counter.reset();
    signal.Emit(2);
    EXPECT_THAT(lines, ElementsAre("scoped1"));
}

}  // namespace
