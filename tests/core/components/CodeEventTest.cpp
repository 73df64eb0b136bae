/*
 * Checks which handlers a `CodeEvent` calls when handlers are added, removed or the event is
 * raised again during a raise. Each raise works on the handlers present when it began, so changes
 * take effect from the next raise on, including a nested one.
 */
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/components/CodeEvent.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;

struct Source {
    Core::CodeEvent<Source, int> Event;
    void Raise(int value) { Event.Raise(value); }
};

/// A handler that writes down its calls, then does what it was told.
struct Hand {
    std::string Name;
    std::vector<std::string>& Calls;
    std::function<void(int)> Then;

    void On(int value) {
        Calls.push_back(Name + std::to_string(value));
        if (Then) Then(value);
    }
    // Builds a new listener each time. `Remove` matches it to the added one by object and method,
    // so the `Hand` must stay at the same address while it is registered.
    Engine::Listener<int> Listener() { return {this, &Hand::On}; }
};

TEST(CodeEventTest, ARaiseCallsTheHandlersAsTheyStoodWhenItBegan) {
    Source source;
    std::vector<std::string> calls;
    Hand a{"a", calls}, b{"b", calls}, c{"c", calls}, d{"d", calls};
    for (Hand* hand : {&a, &b, &c}) source.Event.Add(hand->Listener());

    a.Then = [&](int) {
        source.Event.Remove(c.Listener());
        source.Event.Add(d.Listener());
    };
    source.Raise(0);
    EXPECT_THAT(calls, ElementsAre("a0", "b0", "c0")) << "c removed and d added meanwhile";
    calls.clear();
    a.Then = nullptr;
    source.Raise(1);
    EXPECT_THAT(calls, ElementsAre("a1", "b1", "d1"));

    calls.clear();
    b.Then = [&](int value) {
        // The guard keeps the nested raise, which passes 3, from raising again without end.
        if (value == 2) {
            source.Event.Remove(a.Listener());
            source.Raise(3);
            source.Event.Remove(d.Listener());
        }
    };
    source.Raise(2);
    // The outer raise holds a, b, d. Within b2, a is removed, so the inner raise holds b, d and
    // gives b3, d3; only then does the outer one go on to d2.
    EXPECT_THAT(calls, ElementsAre("a2", "b2", "b3", "d3", "d2"))
        << "the inner raise begins after a left; the outer one still calls d, removed after the inner one";
    calls.clear();
    source.Raise(4);
    EXPECT_THAT(calls, ElementsAre("b4"));
    source.Event.Remove(b.Listener());
    EXPECT_FALSE(source.Event.HasHandlers());
}

}  // namespace
}  // namespace Testing
