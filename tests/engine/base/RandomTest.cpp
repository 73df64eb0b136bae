/*
 * Tests the random generator for repeatability, bounds and evenness. Its state is shared by all
 * callers, so tests that depend on the sequence seed it first.
 */
#include <limits>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Random.h"

namespace {

using namespace Engine;

// Reseeds before drawing, so earlier draws cannot affect the eight values returned.
std::vector<std::uint32_t> Draw(std::uint64_t seed) {
    Random::Seed(seed);
    std::vector<std::uint32_t> values;
    for (int i = 0; i < 8; ++i) values.push_back(Random::Bits());
    return values;
}

TEST(RandomTest, TheSameSeedGivesTheSameSequence) {
    EXPECT_EQ(Draw(42), Draw(42));
    EXPECT_NE(Draw(42), Draw(43));
    EXPECT_NE(Draw(0), Draw(1));
}

TEST(RandomTest, RangesAreHalfOpenAndCoverEveryValue) {
    Random::Seed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = Random::Range(-3, 4);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 4);
        seen.insert(value);
        const float fraction = Random::Value();
        ASSERT_GE(fraction, 0.0f);
        ASSERT_LT(fraction, 1.0f);
        const float number = Random::Range(2.0f, 2.5f);
        ASSERT_GE(number, 2.0f);
        ASSERT_LT(number, 2.5f);
    }
    // The upper bound is excluded: -3 to 3 makes seven values.
    EXPECT_EQ(seen.size(), 7u);
    // This span is 2^32 - 1, which overflows if computed as an int.
    const int wide = Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(RandomTest, AnEmptyRangeGivesItsMinimum) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    // Crossed bounds count as empty and give the first argument, not the smaller one.
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
    EXPECT_EQ(Random::Range(1.5f, -1.0f), 1.5f);
}

TEST(RandomTest, SmallRangesAreEven) {
    Random::Seed(3);
    std::vector<int> counts(3);
    constexpr int draws = 30000;
    for (int i = 0; i < draws; ++i) ++counts[static_cast<std::size_t>(Random::Range(0, 3))];
    // Each count should be near 10000, give or take 600.
    for (const int count : counts) EXPECT_NEAR(count, draws / 3, draws / 50);
}

}  // namespace
