/*
 * Exercises the desktop's replacements for the phone's SDK services through the same calls that
 * the game makes: analytics, remote configuration, advertising id, app state and device details.
 * What comes out is read back from files in the test's data folder, from preferences, from the log
 * or through the Java bridge. Work that crosses to the Java thread is awaited with WaitForJava,
 * and a Step after it lets the main thread receive the result. Tests that change the device
 * settings restart the program for them to count.
 */
#include <atomic>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "desktop/sdk/EventLog.h"
#include "desktop/sdk/FileAnalytics.h"
#include "desktop/sdk/SdkStandIns.h"
#include "engine/base/Files.h"
#include "engine/input/Input.h"
#include "engine/services/Preferences.h"
#include "sdk/SdkTest.h"
#include "sdk/analytics/AnalyticsUtils.h"
#include "sdk/analytics/TrackUtils.h"
#include "sdk/base/AppStateEventNotifier.h"
#include "sdk/base/SDKAndroidUtils.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;

// Adds a reader for the event log to the SDK fixture.
class SdkStandInsTest : public SdkTest {
protected:
    // Reads the log as one JSON document a line, oldest first. A file that doesn't exist gives an
    // empty list, while a broken line throws and fails the test.
    std::vector<Engine::Json> Events() const {
        std::vector<Engine::Json> events;
        std::ifstream in(Dir.Path() / Desktop::EventLogFile);
        for (std::string line; std::getline(in, line);) events.push_back(Engine::Json::parse(line));
        return events;
    }
};

TEST_F(SdkStandInsTest, AnalyticsAndTrackingAreWrittenAsLinesInTheDataFolder) {
    SDK::AnalyticsUtils::NewDesignEvent("Button:Func:Photo");
    SDK::AnalyticsUtils::NewProgressionEvent(7, "Lipstick", SDK::ProgressionStatus::Complete);
    SDK::AnalyticsUtils::NewAdEvent(SDK::AdEventAction::FailedShow, SDK::AdEventType::RewardedVideo, "Skip",
                                    SDK::AdEventError::NoFill);
    SDK::TrackUtils::TrackGameLevel("7", SDK::LevelStatus::Successful);

    const auto events = Events();
    // An assertion that stops the test, because the lines below index the list. There is one line
    // for each of the four calls above, in the order of the calls.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0]["event"], "design");
    EXPECT_EQ(events[0]["name"], "Button:Func:Photo");
    EXPECT_EQ(events[0]["date"], "2024-06-01T10:00:00Z");
    EXPECT_EQ(events[1]["status"], "Complete");
    // The level and the stage get their prefixes on the way: 7 becomes "Level_7" and "Lipstick"
    // becomes "Stage_Lipstick". The call gives no score, and it is written as 0.
    EXPECT_EQ(events[1]["levels"], Engine::Json({"Level_7", "Stage_Lipstick", "Spend_Seconds"}));
    EXPECT_EQ(events[1]["score"], 0);
    EXPECT_EQ(events[2]["reason"], "NoFill");
    EXPECT_EQ(events[2]["placement"], "Skip");
    // The outcome is part of the call's name and not one of its arguments. The package name goes
    // first among the three.
    EXPECT_EQ(events[3]["call"], "trackGameLevelSuccessful");
    EXPECT_EQ(events[3]["arguments"].size(), 3u);
    EXPECT_EQ(events[3]["arguments"][0], Desktop::PackageName);
}

TEST_F(SdkStandInsTest, TheEventLogIsBounded) {
    // Small enough to force a rotation: even as bare `{"index":0}` lines with their line ends, the
    // forty entries take 10 × 12 + 30 × 13 = 510 bytes, more than one file may hold.
    constexpr std::uintmax_t bound = 300;
    Desktop::EventLog log(Dir.Path() / "bounded.jsonl", bound);
    for (int index = 0; index < 40; ++index) log.Append({{"index", index}});

    // The bound holds for each file by itself, so the two together may take up to twice as much.
    for (const auto& file : {log.File(), log.RotatedFile()}) {
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        EXPECT_LE(std::filesystem::file_size(file), bound) << file;
    }
    // Rotation may drop old entries, but the newest has to be in the current file, as its last
    // line.
    std::ifstream in(log.File());
    std::string last;
    for (std::string line; std::getline(in, line);) last = line;
    EXPECT_EQ(Engine::Json::parse(last)["index"], 39);
}

TEST_F(SdkStandInsTest, TheRemoteConfigurationIsTheDataFoldersFile) {
    // One value is a string and the other a bare boolean. Both end up as text in the preferences,
    // so `false` is read back as "false".
    Engine::Files::Write(Dir.Path() / Desktop::RemoteConfigFile, R"({"VrexCountdown": "30", "AppOpenFollow": false})");
    SDK::AnalyticsUtils::Initialize();
    // The values reach the preferences in the frames after the call, not during it.
    Step(2);
    EXPECT_EQ(Engine::Service<Engine::Preferences>().GetString("VrexCountdown"), "30");
    EXPECT_EQ(Engine::Service<Engine::Preferences>().GetString("AppOpenFollow"), "false");

    Engine::Files::Write(Dir.Path() / Desktop::RemoteConfigFile, R"({"VrexCountdown": "90"})");
    // Reload belongs to the file-backed class and not to the service's interface, hence the cast.
    // It throws if another implementation is registered.
    dynamic_cast<Desktop::FileAnalytics&>(Engine::Service<SDK::AnalyticsService>()).Reload();
    Step(2);
    // A reload has to overwrite the 30 that the first one stored, not just fill in names that are
    // missing.
    EXPECT_EQ(Engine::Service<Engine::Preferences>().GetString("VrexCountdown"), "90");
}

TEST_F(SdkStandInsTest, TheAdvertisingIdIsKeptOrZeroWhenTrackingIsLimited) {
    const std::string id = SDK::SDKAndroidUtils::GoogleAdvertisingId();
    // The pattern is that of a random UUID: the third group starts with the version digit 4, and
    // the fourth with 8, 9, a or b for the variant.
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << id;
    EXPECT_EQ(Logs.Take("SDKDebug: Google Advertising Id: " + id), 1);
    // The same id after a restart shows that it was stored and not made up again at each launch.
    Restart();
    EXPECT_EQ(SDK::SDKAndroidUtils::GoogleAdvertisingId(), id);

    Folders.Settings = {{"DesktopDevice", {{"limitAdTracking", true}}}};
    Restart();
    EXPECT_EQ(SDK::SDKAndroidUtils::GoogleAdvertisingId(), SDK::SDKAndroidUtils::GAID_ZERO);
    // The second call is there for the log: with tracking limited, each call asks again and leaves
    // its own line, which makes two.
    EXPECT_EQ(SDK::SDKAndroidUtils::GoogleAdvertisingId(), SDK::SDKAndroidUtils::GAID_ZERO);
    EXPECT_EQ(Logs.Take("SDKDebug: Google Advertising Id is Limit or No Permission"), 2) << "asked again each time";
}

TEST_F(SdkStandInsTest, MinimisingTheWindowSendsTheAppToTheBackground) {
    std::vector<SDK::AppState> heard;
    // The handler has a name because the same one is passed again to remove it. It refers to the
    // local list, so it must be removed before the test ends.
    const SDK::IAppStateEventClient::Handler handler = [&](SDK::AppState state) { heard.push_back(state); };
    SDK::AppStateEventNotifier::AddAppStateChanged(handler);
    auto& input = Engine::Service<Engine::Input>();

    input.WindowMinimized.Emit(true);
    // The order matters: the change first passes through the Java thread, and the frame after it
    // delivers the change to the handlers.
    WaitForJava();
    Step();
    input.WindowMinimized.Emit(false);
    WaitForJava();
    Step();
    EXPECT_THAT(heard, ElementsAre(SDK::AppState::Background, SDK::AppState::Foreground));

    SDK::AppStateEventNotifier::RemoveAppStateChanged(handler);
    input.WindowMinimized.Emit(true);
    WaitForJava();
    Step();
    // The third change comes after the removal, so the list keeps its two entries.
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(SdkStandInsTest, TheActivityRunsWorkOnItsUiThread) {
    // Atomic because the UI thread writes it and the test's thread reads it. The wait below also
    // keeps this local alive until the work has run.
    std::atomic<bool> ranOnUiThread = false;
    SDK::SDKAndroidUtils::RunOnUiThread([&] { ranOnUiThread = Engine::Service<Engine::JavaBridge>().IsUiThread(); });
    WaitForJava();
    EXPECT_TRUE(ranOnUiThread);
    EXPECT_EQ(SDK::SDKAndroidUtils::PackageName(), Desktop::PackageName);
}

TEST_F(SdkStandInsTest, TheDeviceDescribesTheMachine) {
    // The region is set to a known value so that the helper's answer can be compared exactly. The
    // other details depend on the machine, and are only required not to be empty.
    Folders.Settings = {{"DesktopDevice", {{"region", "IN"}}}};
    Restart();
    auto& java = Engine::Service<Engine::JavaBridge>();
    for (const char* method : {"GetUserAgent", "getSDKVersion", "getSystemModel"}) {
        EXPECT_FALSE(java.CallStatic("com.tarvimon.commontool.CommonTool", method).As<std::string>().empty()) << method;
    }
    // The region is asked of the object held in the class's static INSTANCE field, not of the
    // class itself.
    const auto helper = java.GetStatic("com.ketra.kvado.track.TrackApiHelper", "INSTANCE").As<Engine::JavaObject>();
    EXPECT_EQ(helper.Call("getRegion").As<std::string>(), "IN");
}

}  // namespace
}  // namespace Testing
