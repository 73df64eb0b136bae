/*
 * Pins down the helpers for walking, merging, searching and picking from containers, mostly where
 * a caller could expect something else: a callback that changes the list it walks, a key with two
 * values, a search without a match, an empty or absent collection. Results are compared in order,
 * and an insertion-ordered map is used where a sorted one would hide a mistake in the order.
 * Random picks are checked by seeding the shared generator again and repeating the draw.
 */
#include <forward_list>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <tsl/ordered_map.h>

#include "core/extensions/ArrayExtension.h"
#include "core/extensions/CollectionsExtension.h"
#include "core/extensions/DictionaryExtension.h"
#include "core/extensions/ListExtension.h"
#include "engine/base/Random.h"

namespace Testing {
namespace {

using namespace Core::CollectionsExtension;
using ::testing::ElementsAre;
using ::testing::Pair;
using Ordered = tsl::ordered_map<int, std::string>;

TEST(CollectionsExtension, ASequenceWalkGoesInTheContainersOrderAndHandsTheSameContainerBack) {
    // The keys are out of order on purpose: the walk must give 3, 1, 2 as inserted, not sorted.
    Ordered dict{{3, "c"}, {1, "a"}, {2, "b"}};
    std::vector<std::pair<int, std::string>> seen;
    Ordered& back = ForEach(dict, [&](const std::pair<int, std::string>& entry) { seen.push_back(entry); });
    EXPECT_EQ(&back, &dict);
    EXPECT_THAT(seen, ElementsAre(Pair(3, "c"), Pair(1, "a"), Pair(2, "b")));

    std::vector<std::string> keysAndValues;
    // A callback with two parameters gets key and value apart. The map's iterators show the value
    // as const, so a writable reference has to be fetched from them in another way than through
    // the pair.
    ForEach(dict, [&](int key, std::string& value) {
        value += "!";
        keysAndValues.push_back(std::to_string(key) + value);
    });
    EXPECT_THAT(keysAndValues, ElementsAre("3c!", "1a!", "2b!"));
    EXPECT_EQ(dict.at(1), "a!") << "the dictionary form hands out the stored value";

    std::map<int, int> sorted{{2, 20}, {1, 10}};
    int sum = 0;
    // The sum depends on the order: 1 + 10 = 11 first, then 11 * 100 + 2 + 20 = 1122. The other
    // way round it would be 2211.
    ForEach(sorted, [&](int key, int& value) { sum = sum * 100 + key + value; });
    EXPECT_EQ(sum, 11 * 100 + 22);

    // Returned by value, because a reference to the temporary would dangle once the statement is
    // over.
    const std::vector<int> moved = ForEach(std::vector{1, 2}, [](int) {});
    EXPECT_THAT(moved, ElementsAre(1, 2)) << "a temporary comes back by value";
}

TEST(CollectionsExtension, AnErrorInTheCallbackEndsTheWalk) {
    std::vector<int> list{1, 2, 3};
    int calls = 0;
    EXPECT_THROW(ForEach(list,
                         [&](int item) {
                             ++calls;
                             if (item == 2) throw std::runtime_error("stop");
                         }),
                 std::runtime_error);
    // The item 2 is the second call; 3 is not visited after the throw.
    EXPECT_EQ(calls, 2);
}

TEST(CollectionsExtension, TheIndexedWalkRereadsTheCountAndTheReverseWalkReadsItOnce) {
    std::vector<std::string> list{"a", "b"};
    std::vector<std::string> seen;
    ForEach(list, [&](int index, const std::string& item) {
        // The list grows to three during the first call, and since the count is read again, "c" is
        // visited at index 2.
        seen.push_back(std::to_string(index) + item);
        if (index == 0) list.emplace_back("c");  // may move every element: the callback holds a copy
        EXPECT_EQ(item.size(), 1u);
    });
    EXPECT_THAT(seen, ElementsAre("0a", "1b", "2c"));

    seen.clear();
    std::vector<std::string>& back = ForEachReverse(list, [&](const std::string& item) {
        seen.push_back(item);
        // Erasing the current element is fine in this direction: the elements still to come sit at
        // lower indices and do not move.
        list.erase(std::find(list.begin(), list.end(), item));
    });
    EXPECT_EQ(&back, &list);
    EXPECT_THAT(seen, ElementsAre("c", "b", "a"));
    EXPECT_TRUE(list.empty());

    std::vector<int> shrinking{1, 2, 3};
    // The walk starts at index 2 and the callback empties the list. Index 1 is then looked up in
    // an empty list, and the lookup throws instead of reading past the end.
    EXPECT_THROW(ForEachReverse(shrinking, [&](int) { shrinking.clear(); }), std::out_of_range)
        << "removing elements before the current one leaves no element at the next index";
}

TEST(CollectionsExtension, MergeUnitesEntriesAndRefusesAKeyWithTwoValues) {
    const Ordered a{{1, "a"}};
    const Ordered b{{2, "b"}};
    const Ordered sameA{{1, "a"}};
    const Ordered otherA{{1, "x"}};

    // Key 1 occurs twice, but with the same value, so it counts as one entry and not as a
    // conflict.
    const Ordered merged = Merge(a, b, sameA);
    EXPECT_THAT(merged, ElementsAre(Pair(1, "a"), Pair(2, "b")));
    EXPECT_THAT(a, ElementsAre(Pair(1, "a"))) << "the inputs are left as they were";

    EXPECT_THROW(Merge(a, otherA), Engine::Error);
    EXPECT_THROW(Merge(a, b, otherA), Engine::Error) << "a later dictionary is checked against all before it";
    // With a single dictionary there is nothing to unite: the argument itself comes back, not a
    // copy.
    EXPECT_EQ(&Merge(a), &a);
}

TEST(CollectionsExtension, AddRangeReplacesOnlyWhenAskedTo) {
    const std::map<int, std::string> more{{1, "x"}, {3, "w"}};
    std::map<int, std::string> kept{{1, "y"}, {2, "z"}};
    AddRange(kept, more);
    EXPECT_THAT(kept, ElementsAre(Pair(1, "y"), Pair(2, "z"), Pair(3, "w")));

    Ordered replaced{{1, "y"}, {2, "z"}};
    // Key 1 takes the new value but keeps its place at the front; key 3 goes to the end. Source
    // and target may be different kinds of map.
    AddRange(replaced, more, true);
    EXPECT_THAT(replaced, ElementsAre(Pair(1, "x"), Pair(2, "z"), Pair(3, "w")));
}

TEST(CollectionsExtension, EmptinessCoversAbsentEmptyAndWalkOnlyCollections) {
    const std::vector<int> none;
    const std::vector<int> one{1};
    // A forward list has no size(), so emptiness has to be found out from its iterators.
    const std::forward_list<int> walkOnly{4};
    const std::vector<int>* absent = nullptr;
    const std::optional<std::vector<int>> unset;

    struct Case {
        const char* name;
        bool isNullOrEmpty;
        // True for a collection that exists and has elements, which makes it the exact opposite of
        // the check above.
        bool isNotNullAndEmpty;
        bool expected;
    };
    const Case cases[] = {
        {"empty", IsNullOrEmpty(none), IsNotNullAndEmpty(none), true},
        {"one element", IsNullOrEmpty(one), IsNotNullAndEmpty(one), false},
        {"walk only", IsNullOrEmpty(walkOnly), IsNotNullAndEmpty(walkOnly), false},
        {"empty walk only", IsNullOrEmpty(std::forward_list<int>{}), IsNotNullAndEmpty(std::forward_list<int>{}), true},
        {"null pointer", IsNullOrEmpty(absent), IsNotNullAndEmpty(absent), true},
        {"pointer to one", IsNullOrEmpty(&one), IsNotNullAndEmpty(&one), false},
        {"empty optional", IsNullOrEmpty(unset), IsNotNullAndEmpty(unset), true},
        {"shared empty", IsNullOrEmpty(std::make_shared<std::vector<int>>()),
         IsNotNullAndEmpty(std::make_shared<std::vector<int>>()), true},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(test.isNullOrEmpty, test.expected) << test.name;
        EXPECT_EQ(test.isNotNullAndEmpty, !test.expected) << test.name;
    }
}

TEST(ArrayExtension, TryFindGivesTheFirstMatchOrTheDefault) {
    using Core::ArrayExtension::TryFind;
    const std::vector<int> numbers{5, 7, 7};
    int index = -1;
    // An int as the last argument receives the index, even though the elements are ints as well.
    EXPECT_TRUE(TryFind(numbers, 7, index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(TryFind(numbers, 9, index));
    // A miss sets the index to 0, which is also a valid position, so the returned bool has to be
    // checked before the index is used.
    EXPECT_EQ(index, 0) << "not -1";

    const float weights[] = {0.5f, 2.0f};
    float found = -1;
    // With a float as the last argument the element itself is handed out; on a miss it becomes 0
    // in place of the earlier value.
    EXPECT_TRUE(TryFind(weights, 2.0f, found));
    EXPECT_EQ(found, 2.0f);
    EXPECT_FALSE(TryFind(weights, 3.0f, found));
    EXPECT_EQ(found, 0.0f);

    int a = 1;
    int b = 2;
    const std::vector<int*> pointers{&a, nullptr, &b};
    // Starts as the address of a, so that the null read below is known to have been written by the
    // search.
    int* pointer = &a;
    EXPECT_TRUE(TryFind(pointers, nullptr, pointer)) << "an absent element matches an absent value";
    EXPECT_EQ(pointer, nullptr);
    EXPECT_TRUE(TryFind(pointers, nullptr, index));
    EXPECT_EQ(index, 1);
}

TEST(DictionaryExtension, TryRemoveIsQuietForAnAbsentKey) {
    using Core::DictionaryExtension::TryRemove;
    Ordered dict{{1, "a"}, {2, "b"}, {3, "c"}};
    TryRemove(dict, 9);
    EXPECT_EQ(dict.size(), 3u);
    TryRemove(dict, 2);
    // Removal closes the gap without reordering the entries that stay.
    EXPECT_THAT(dict, ElementsAre(Pair(1, "a"), Pair(3, "c")));

    std::set<std::string> names{"x"};
    TryRemove(names, "x");
    EXPECT_TRUE(names.empty());
}

TEST(ListExtension, RandomPicksFollowTheSharedGeneratorAndNeedAnElement) {
    using namespace Core::ListExtension;
    const std::vector<int> list{10, 20, 30, 40};
    Engine::Random::Seed(7);
    const int expectedIndex = Engine::Random::Range(0, 4);
    // Seeded again, so that the pick repeats the draw made above. This holds as long as a pick
    // takes one draw over the list's length, here from 0 up to but not including 4.
    Engine::Random::Seed(7);
    EXPECT_EQ(GetRandomItem(list), list[expectedIndex]);

    std::vector<int> taken = list;
    Engine::Random::Seed(7);
    EXPECT_EQ(GetAndRemoveRandomItem(taken), list[expectedIndex]);
    std::vector<int> rest = list;
    rest.erase(rest.begin() + expectedIndex);
    // Removal takes out just the picked position and leaves the others in order.
    EXPECT_EQ(taken, rest);

    std::vector<int> empty;
    EXPECT_THROW(GetRandomItem(empty), std::out_of_range);
    EXPECT_THROW(GetAndRemoveRandomItem(empty), std::out_of_range);
}

}  // namespace
}  // namespace Testing
