#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "autoplay/Autoplay.h"
#include "support/TempDir.h"

namespace Testing {
namespace {

/// A fixed date, so that what depends on the calendar gives the same game on every run.
constexpr auto playDate = std::chrono::sys_days{std::chrono::year{2024} / 6 / 1} + std::chrono::hours{10};

Autoplay::RunOptions FreshRun(const TempDir& dir) {
    Autoplay::RunOptions options;
    options.Folders = Engine::Environment::Under(dir.Path());
    options.Date = playDate;
    return options;
}

TEST(BootToHomeTest, AnEmptyDataFolderBootsThroughThePatchFlowIntoTheHomeScene) {
    const TempDir dir;
    Autoplay::RunOptions options = FreshRun(dir);
    options.Guests = 0;
    std::ostringstream report;
    const Autoplay::Outcome outcome = Autoplay::Run(options, report);
    EXPECT_TRUE(outcome.IsSuccess()) << report.str();
    EXPECT_THAT(outcome.Failures, ::testing::IsEmpty());
    EXPECT_EQ(outcome.Launches, 1);
    EXPECT_LT(outcome.Seconds(), 20) << "the boot takes a few seconds of game time";
}

TEST(BootToHomeTest, RandomInputWithRelaunchesAndPausesDuringTheBootLeavesAGameThatStillGetsHome) {
    const TempDir dir;
    Autoplay::RunOptions options = FreshRun(dir);
    options.Guests = 0;
    options.MonkeyFrames = 1500;
    // A seed whose monkey quits and starts the game again on the way.
    options.Seed = 3;
    std::ostringstream report;
    const Autoplay::Outcome outcome = Autoplay::Run(options, report);
    EXPECT_TRUE(outcome.IsSuccess()) << report.str();
    EXPECT_GE(outcome.Launches, 2) << report.str();
}

}  // namespace
}  // namespace Testing
