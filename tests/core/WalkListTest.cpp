/*
 * Exercises `WalkList`, an ordered list of unique values that may be changed, moved or destroyed
 * by the very calls made while walking it. `Registry` pairs a list with actions to run when a
 * given entry is called, so that each case can alter the list at a chosen point of the walk. Most
 * cases walk twice: the first walk shows the effect on the walk in progress, the second what is
 * left in the list. The remaining tests cover duplicates, nested walks and exceptions.
 */
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/WalkList.h"

namespace Testing {
namespace {

using Core::WalkList;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

/// Entries "A", "B", "C", ... registered in that order; each may act on the list when it is called.
struct Registry {
    // Held by pointer so that an action can replace or destroy the list while it is being walked.
    std::unique_ptr<WalkList<std::string>> List = std::make_unique<WalkList<std::string>>();
    std::map<std::string, std::function<void()>> OnCall;
    std::vector<std::string> Called;

    explicit Registry(std::initializer_list<const char*> names) {
        for (const char* name : names) List->Add(name);
    }

    std::vector<std::string> Walk() {
        Called.clear();
        List->WalkNewestFirst([this](const std::string& name) {
            Called.push_back(name);
            // The action runs in place inside the map, so it must not erase its own entry from
            // `OnCall`.
            if (const auto action = OnCall.find(name); action != OnCall.end()) action->second();
        });
        // Returns a copy. When an action throws, this line is not reached, but `Called` still
        // holds the names up to that point.
        return Called;
    }
};

TEST(WalkListTest, WalksNewestFirstAsTheListStandsAfterEachCall) {
    // `First` is the walk during which the action fires, `Second` the one after it with no
    // actions. For example, when B removes itself from A, B, C, the first walk stops after C, B
    // and the second gives C, A.
    const struct {
        const char* What;
        std::function<void(Registry&)> Arrange;
        std::vector<std::string> First;
        std::vector<std::string> Second;
    } cases[] = {
        {"untouched", [](Registry&) {}, {"C", "B", "A"}, {"C", "B", "A"}},
        {"an entry removing itself ends the walk",
         [](Registry& r) { r.OnCall["B"] = [&r] { r.List->Remove("B"); }; },
         {"C", "B"},
         {"C", "A"}},
        {"the newest removing itself ends the walk at once",
         [](Registry& r) { r.OnCall["C"] = [&r] { r.List->Remove("C"); }; },
         {"C"},
         {"B", "A"}},
        {"an older entry removed before it is reached is skipped",
         [](Registry& r) { r.OnCall["C"] = [&r] { r.List->Remove("B"); }; },
         {"C", "A"},
         {"C", "A"}},
        {"a newer entry removed after its call changes nothing",
         [](Registry& r) { r.OnCall["B"] = [&r] { r.List->Remove("C"); }; },
         {"C", "B", "A"},
         {"B", "A"}},
        {"an entry added during the walk waits for the next one",
         [](Registry& r) { r.OnCall["B"] = [&r] { r.List->Add("D"); }; },
         {"C", "B", "A"},
         {"D", "C", "B", "A"}},
        {"an entry removed and added again in its call is the newest, and the walk ends",
         [](Registry& r) {
             // Removing B leaves A, C and adding it puts it at the end, giving A, C, B. The walk
             // ends although B is in the list again, because its old place is gone.
             r.OnCall["B"] = [&r] {
                 r.List->Remove("B");
                 r.List->Add("B");
             };
         },
         {"C", "B"},
         {"B", "C", "A"}},
        {"emptying the list ends the walk",
         [](Registry& r) { r.OnCall["B"] = [&r] { r.List->Clear(); }; },
         {"C", "B"},
         {}},
        {"destroying the list ends the walk",
         [](Registry& r) { r.OnCall["B"] = [&r] { r.List = std::make_unique<WalkList<std::string>>(); }; },
         {"C", "B"},
         {}},
        {"moving the list away lets the walk go on over the same entries",
         [](Registry& r) {
             // The assignment destroys the list object on which the walk was started, so the walk
             // can't depend on that object, only on the entries that were moved out of it.
             r.OnCall["C"] = [&r] {
                 auto moved = std::make_unique<WalkList<std::string>>(std::move(*r.List));
                 r.List = std::move(moved);
             };
         },
         {"C", "B", "A"},
         {"C", "B", "A"}},
    };
    for (const auto& test : cases) {
        Registry registry{"A", "B", "C"};
        test.Arrange(registry);
        EXPECT_THAT(registry.Walk(), ElementsAreArray(test.First)) << test.What;
        // Without this the actions would fire again and change the list that the second walk is
        // meant to show.
        registry.OnCall.clear();
        EXPECT_THAT(registry.Walk(), ElementsAreArray(test.Second)) << test.What;
    }
}

TEST(WalkListTest, HoldsEachValueOnce) {
    WalkList<std::string> list;
    EXPECT_TRUE(list.Add("A"));
    EXPECT_FALSE(list.Add("A"));
    EXPECT_TRUE(list.Add("B"));
    EXPECT_FALSE(list.Remove("C"));
    EXPECT_EQ(list.Size(), 2u);

    std::vector<std::string> oldestFirst;
    list.ForEachOldestFirst([&](const std::string& name) { oldestFirst.push_back(name); });
    EXPECT_THAT(oldestFirst, ElementsAre("A", "B"));

    // Removing A from A, B and adding it again gives B, A: a value that comes back does not regain
    // its old place.
    EXPECT_TRUE(list.Remove("A"));
    EXPECT_FALSE(list.Contains("A"));
    EXPECT_TRUE(list.Add("A")) << "a removed value can come back, as the newest";
    oldestFirst.clear();
    list.ForEachOldestFirst([&](const std::string& name) { oldestFirst.push_back(name); });
    EXPECT_THAT(oldestFirst, ElementsAre("B", "A"));
}

TEST(WalkListTest, ANestedWalkMayRemoveTheEntryThatTheOuterOneIsIn) {
    Registry registry{"A", "B", "C"};
    std::vector<std::string> inner;
    registry.OnCall["B"] = [&] {
        // The inner walk only records names and does not go through `OnCall`, so B's action does
        // not start itself again.
        registry.List->WalkNewestFirst([&](const std::string& name) {
            inner.push_back(name);
            if (name == "B") registry.List->Remove("B");
        });
    };
    // Both walks stand at B when it is removed, so both end there and neither reaches A.
    EXPECT_THAT(registry.Walk(), ElementsAre("C", "B"));
    EXPECT_THAT(inner, ElementsAre("C", "B"));
    EXPECT_THAT(registry.Walk(), ElementsAre("C", "A"));
}

TEST(WalkListTest, AThrowingCallEndsTheWalkAndLeavesTheListAsItWas) {
    Registry registry{"A", "B", "C"};
    registry.OnCall["B"] = [&] {
        // The removal comes before the throw and is not undone by it, which is why the later walk
        // gives C, A.
        registry.List->Remove("B");
        throw std::runtime_error("broken");
    };
    EXPECT_THROW(registry.Walk(), std::runtime_error);
    EXPECT_THAT(registry.Called, ElementsAre("C", "B"));
    registry.OnCall.clear();
    EXPECT_THAT(registry.Walk(), ElementsAre("C", "A"));
}

}  // namespace
}  // namespace Testing
