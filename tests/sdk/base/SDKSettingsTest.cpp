/*
 * Checks where the SDK settings get their values: built-in defaults, then the asset, then the
 * launch settings over it, and last the remote overrides found in the preferences. The first three
 * are settled by a launch, so LaunchWith() writes them and restarts. The overrides are applied
 * when a test calls RemoteConfigsUpdate(), and the log tells which were taken or refused.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/base/Files.h"
#include "engine/services/Preferences.h"
#include "sdk/SdkTest.h"
#include "sdk/base/SDKSettings.h"

namespace Testing {
namespace {

using SDK::SDKSettings;

class SDKSettingsTest : public SdkTest {
protected:
    /// Launches again with an asset of these fields and a launch's settings laid over it.
    void LaunchWith(const Engine::Json& asset, const Engine::Json& settings) {
        // The folder, the asset and the launch settings all have to be in place before Restart(),
        // which makes the settings load again.
        Folders.ContentDir = Dir.Path() / "content";
        Engine::Files::Write(Folders.ContentDir / "resources" / "SDKSettings.json", asset.dump());
        Folders.Settings = {{"SDKSettings", settings}};
        Restart();
    }

    static Engine::Preferences& Preferences() { return Engine::Service<Engine::Preferences>(); }
};

TEST_F(SDKSettingsTest, WithoutAnAssetTheDefaultsHold) {
    const SDKSettings& settings = SDKSettings::Instance();
    EXPECT_EQ(settings.AdSdk(), "None");
    EXPECT_EQ(settings.VrexCountdown(), 60);
    EXPECT_EQ(settings.VrexMaxReward(), 1000);
    EXPECT_EQ(settings.RetryDelay(), 3);
    EXPECT_EQ(settings.BannerViewPosition(), SDK::AdPosition::Bottom);
    EXPECT_TRUE(settings.AppOpenFollow());
    EXPECT_TRUE(settings.AppTrackEvents().empty());
}

TEST_F(SDKSettingsTest, TheLaunchSettingsOverrideTheAsset) {
    // The fields show each way to a value: vrexCountdown is in both and the launch's 20 beats the
    // asset's 45, retryDelay comes from the asset alone, and bannerViewPosition from the launch
    // alone.
    LaunchWith({{"adSdk", "VREX"},
                {"vrexCountdown", 45},
                {"retryDelay", 5},
                {"admobTest", true},
                {"admobAppId", "app"},
                {"admobBannerId", "banner"},
                {"appTrackEvents",
                 {{{"eventName", "Ad_click"}, {"eventRule", "FirstOnce"}, {"adjustToken", "first"}},
                  {{"eventName", "Ad_click"}, {"eventRule", "EveryTime"}, {"adjustToken", "second"}},
                  {{"eventName", 300}, {"eventRule", "EveryDay"}}}}},
               {{"vrexCountdown", 20}, {"bannerViewPosition", "Top"}});

    const SDKSettings& settings = SDKSettings::Instance();
    EXPECT_EQ(settings.AdSdk(), "VREX");
    EXPECT_EQ(settings.VrexCountdown(), 20);
    EXPECT_EQ(settings.RetryDelay(), 5);
    EXPECT_EQ(settings.BannerViewPosition(), SDK::AdPosition::Top);
    EXPECT_EQ(settings.AdmobBannerId(), SDKSettings::SampleBannerId) << "the sample unit stands in while testing";
    EXPECT_EQ(settings.AdmobAppId(), "app");

    const auto& events = settings.AppTrackEvents();
    // Three entries make two rules, because Ad_click is named twice. An event may also be given by
    // its number: 300 is read as Daily_reach_10min.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events.at(SDK::AppTrackEventName::Ad_click).AdjustToken(), "first") << "the first rule of a name wins";
    EXPECT_EQ(events.at(SDK::AppTrackEventName::Daily_reach_10min).EventRule(), SDK::AppTrackEventRule::EveryDay);
}

// Spaces around a value and the case of a flag do not matter, and a plus sign is accepted. A
// countdown has to be above zero: " -7 " and "0" are refused with a log line and 60 stays. A flag
// that is not understood, such as "yes", is passed over without one, so "x" with "yes" counts one
// refusal, not two.
TEST_F(SDKSettingsTest, RemoteOverridesApplyWhatParsesAndKeepACountdownThatWouldNot) {
    const struct {
        const char* VrexCountdown;
        const char* AppOpenFollow;
        int ExpectedCountdown;
        bool ExpectedFollow;
        int Applied;
        int Refused;
    } cases[] = {
        {"45", "false", 45, false, 2, 0}, {" -7 ", " TRUE ", 60, true, 1, 1}, {"x", "yes", 60, false, 0, 1},
        {"0", "False", 60, false, 1, 1},  {"+12", "True", 12, true, 2, 0},    {nullptr, nullptr, 60, true, 0, 0},
    };
    for (const auto& test : cases) {
        // Both resets are needed: the restart drops the overrides of the case before, and clearing
        // the preferences drops its texts, which would outlive the restart.
        Restart();
        Preferences().DeleteAll();
        if (test.VrexCountdown) Preferences().SetString("VrexCountdown", test.VrexCountdown);
        if (test.AppOpenFollow) Preferences().SetString("AppOpenFollow", test.AppOpenFollow);

        SDKSettings::Instance().RemoteConfigsUpdate();

        const std::string what = fmt::format("{} and {}", test.VrexCountdown ? test.VrexCountdown : "(none)",
                                             test.AppOpenFollow ? test.AppOpenFollow : "(none)");
        EXPECT_EQ(SDKSettings::Instance().VrexCountdown(), test.ExpectedCountdown) << what;
        EXPECT_EQ(SDKSettings::Instance().AppOpenFollow(), test.ExpectedFollow) << what;
        EXPECT_EQ(Logs.Take("does not fit"), test.Refused) << what;
        EXPECT_EQ(Logs.Take("SDKDebug: RemoteConfigUpdate "), test.Applied) << what;
    }
}

TEST_F(SDKSettingsTest, AnOverrideLogsTheKeyAndTheNewValue) {
    Preferences().SetString("VrexCountdown", "45");
    Preferences().SetString("AppOpenFollow", "false");
    SDKSettings::Instance().RemoteConfigsUpdate();
    EXPECT_EQ(Logs.Take("SDKDebug: RemoteConfigUpdate VrexCountdown:45"), 1);
    // The flag is logged as "False" whatever the spelling in the preferences.
    EXPECT_EQ(Logs.Take("SDKDebug: RemoteConfigUpdate AppOpenFollow:False"), 1);
}

}  // namespace
}  // namespace Testing
