/*
 * Drives the clock by hand and compares its two timelines: game time, which is scaled and capped,
 * and real time, which is neither. The clock is global, so the fixture restarts it around each
 * test.
 */
#include <gtest/gtest.h>

#include "engine/base/Time.h"

namespace {

using namespace Engine;
using namespace std::chrono_literals;

class TimeTest : public ::testing::Test {
protected:
    // Launch is already set here, since member initializers run before the constructor body.
    TimeTest() { Time::Start(Launch); }
    ~TimeTest() override { Time::Start({}); }

    const std::chrono::system_clock::time_point Launch = std::chrono::system_clock::time_point{} + 1000h;
};

TEST_F(TimeTest, FramesAdvanceScaledAndRealTime) {
    EXPECT_EQ(Time::Frame(), 0u);
    Time::SetScale(2);
    // 0.1 real seconds at scale 2 give 0.2 game seconds; the calendar follows the real ones.
    Time::BeginFrame(0.1f);
    EXPECT_EQ(Time::Frame(), 1u);
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 0.1f);
    EXPECT_FLOAT_EQ(Time::Delta(), 0.2f);
    EXPECT_NEAR(Time::Now(), 0.2, 1e-6);
    EXPECT_NEAR(Time::Real(), 0.1, 1e-6);
    EXPECT_NEAR(std::chrono::duration<double>(Time::Calendar() - Launch).count(), 0.1, 1e-6);
    // A negative scale becomes 0, so game time cannot run backwards.
    Time::SetScale(-1);
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(TimeTest, TheGameSeesAtMostAThirdOfASecondOfAStall) {
    Time::BeginFrame(5);
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 1.0f / 3);
    EXPECT_FLOAT_EQ(Time::Delta(), 1.0f / 3);
    EXPECT_NEAR(Time::Now(), 1.0 / 3, 1e-6);
    EXPECT_NEAR(Time::Real(), 5, 1e-6) << "real time counts the whole stall";
}

TEST_F(TimeTest, IdlingPassesOnlyRealTime) {
    Time::BeginFrame(0.25f);
    // Real time becomes 0.25 + 10 = 10.25, while the frame number and last delta stay.
    Time::Idle(10);
    EXPECT_EQ(Time::Frame(), 1u);
    EXPECT_NEAR(Time::Now(), 0.25, 1e-6);
    EXPECT_NEAR(Time::Real(), 10.25, 1e-6);
    EXPECT_FLOAT_EQ(Time::Delta(), 0.25f);
    Time::Start(Launch);
    EXPECT_EQ(Time::Frame(), 0u);
    EXPECT_EQ(Time::Real(), 0);
}

}  // namespace
