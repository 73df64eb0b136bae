#include <filesystem>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "autoplay/Autoplay.h"
#include "support/TempDir.h"

namespace Testing {
namespace {

/// A fixed date, so that what depends on the calendar gives the same game on every run.
constexpr auto playDate = std::chrono::sys_days{std::chrono::year{2024} / 6 / 1} + std::chrono::hours{10};

/// The PNG files anywhere below the folder, in folders of that name when one is given.
int PicturesIn(const std::filesystem::path& folder, std::string_view within = "") {
    int count = 0;
    if (!std::filesystem::is_directory(folder)) return 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const bool isWithin = within.empty() || entry.path().parent_path().filename() == within;
        count += entry.path().extension() == ".png" && isWithin;
    }
    return count;
}

struct Phone {
    const char* Name;
    Engine::Vec2i Size;
};

class FirstVisitTest : public ::testing::TestWithParam<Phone> {};

/// The first guest's visit, from an empty data folder, by touch alone: the camera's flight, every step, the reward,
/// the photo into the album, and on to the next guest. The pictures of every screen stay in the build's shots
/// folder for looking at.
TEST_P(FirstVisitTest, IsFinishedByTouchAloneFromAnEmptyDataFolder) {
    const TempDir dir;
    Autoplay::RunOptions options;
    options.Folders = Engine::Environment::Under(dir.Path());
    options.Date = playDate;
    options.WindowSize = GetParam().Size;
    options.Guests = 1;
    const std::filesystem::path shots =
        options.Folders.ContentDir.parent_path() / "shots" / "autoplay" / GetParam().Name;
    std::filesystem::remove_all(shots);
    options.ShotsDir = shots;
    std::ostringstream report;
    const Autoplay::Outcome outcome = Autoplay::Run(options, report);
    ASSERT_TRUE(outcome.IsSuccess()) << report.str();
    EXPECT_EQ(outcome.GuestsFinished, 1);
    EXPECT_EQ(PicturesIn(options.Folders.DataDir, "Gallery"), 1) << "the photo is in the album";
    EXPECT_EQ(PicturesIn(options.Folders.PicturesDir), 1) << "and saved to the gallery";
    EXPECT_GE(outcome.Shots, 8) << report.str();
}

INSTANTIATE_TEST_SUITE_P(Phones, FirstVisitTest,
                         ::testing::Values(Phone{"Tall", {720, 1600}}, Phone{"Classic", {720, 1280}}),
                         [](const ::testing::TestParamInfo<Phone>& info) { return info.param.Name; });

/// Random taps, drags, pauses and quits first, wherever they leave the visit: the player then finishes it from
/// there, on what the data folder kept.
TEST(FirstVisitAfterRandomInputTest, IsStillFinishedByTouchAlone) {
    const TempDir dir;
    Autoplay::RunOptions options;
    options.Folders = Engine::Environment::Under(dir.Path());
    options.Date = playDate;
    options.Guests = 1;
    options.MonkeyFrames = 3000;
    // A seed whose monkey quits and starts the game again several times, mid-visit too.
    options.Seed = 3;
    std::ostringstream report;
    const Autoplay::Outcome outcome = Autoplay::Run(options, report);
    ASSERT_TRUE(outcome.IsSuccess()) << report.str();
    EXPECT_GE(outcome.Launches, 3) << report.str();
}

}  // namespace
}  // namespace Testing
