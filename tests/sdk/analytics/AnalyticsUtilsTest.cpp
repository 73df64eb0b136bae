/*
 * Runs the static analytics helpers against a recording service and checks what that service
 * receives. A test calls AnalyticsUtils, lets frames or seconds pass with Step() and
 * StepSeconds(), then reads the recorder's lists, the preferences and the log. Preferences are the
 * shared state: the remote configuration is copied through them into SDKSettings, and the time of
 * the last progression event is kept there under "GASpend".
 */
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "desktop/sdk/SdkStandIns.h"
#include "engine/base/Files.h"
#include "engine/services/Preferences.h"
#include "sdk/RecordingAnalytics.h"
#include "sdk/SdkTest.h"
#include "sdk/analytics/AnalyticsUtils.h"
#include "sdk/base/SDKSettings.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;
using namespace SDK;
using Service = AnalyticsService;

class AnalyticsUtilsTest : public SdkTest {
protected:
    // The facade would start analytics before the test could.
    AnalyticsUtilsTest() : SdkTest(Facade::Left) { Install(); }

    // Puts an empty recorder in place as the analytics service and keeps a pointer to it for the
    // checks. The test that calls Restart() calls this again afterwards, so its counts start over:
    // it then expects one progression, although the launch before had sent one too.
    void Install() {
        analytics = std::make_shared<RecordingAnalytics>();
        Engine::InstallService<AnalyticsService>(analytics);
    }

    static Engine::Preferences& Preferences() { return Engine::Service<Engine::Preferences>(); }

    std::shared_ptr<RecordingAnalytics> analytics;
};

TEST_F(AnalyticsUtilsTest, TheRemoteConfigurationIsCopiedAsTextOnceReadyAndTheOverridesFollow) {
    // Has to come before Initialize(), or the copy could be made before the test has seen it wait.
    analytics->IsReady = false;
    // The fields differ in their kind of JSON value: a text is stored without its quotes, while a
    // number, a flag and an object are stored as their JSON text, so 45 and "45" both end as 45.
    analytics->Configs = R"({"VrexCountdown":"45","AppOpenFollow":"false","Rounds":45,"On":true,"Nested":{"a":[1,2]}})";
    AnalyticsUtils::Initialize();
    EXPECT_EQ(analytics->Initialized, 1);
    EXPECT_EQ(Logs.Take("SDKDebug: AnalyticsUtils:Initialize"), 1);
    EXPECT_EQ(Logs.Take("SDKDebug: AnalyticsUtils:OnRemoteConfigsUpdatedEvent"), 1);

    Step(5);
    EXPECT_FALSE(Preferences().HasKey("VrexCountdown")) << "the copy waits for the configuration";
    analytics->IsReady = true;
    Step();

    EXPECT_EQ(Preferences().GetString("VrexCountdown"), "45");
    EXPECT_EQ(Preferences().GetString("AppOpenFollow"), "false");
    EXPECT_EQ(Preferences().GetString("Rounds"), "45");
    EXPECT_EQ(Preferences().GetString("On"), "true");
    EXPECT_EQ(Preferences().GetString("Nested"), R"({"a":[1,2]})");
    // Both settings have left their defaults of 60 and true though the test itself never asks
    // SDKSettings to update: the overrides follow from the copy.
    EXPECT_EQ(SDKSettings::Instance().VrexCountdown(), 45);
    EXPECT_FALSE(SDKSettings::Instance().AppOpenFollow());

    // News from the service starts another copy.
    analytics->Configs = R"({"VrexCountdown":"x"})";
    analytics->RemoteConfigsUpdated.Emit();
    Step(2);
    // The copy does not judge the text. It is stored even though the settings refuse it, so
    // preference and setting differ from here on.
    EXPECT_EQ(Preferences().GetString("VrexCountdown"), "x");
    EXPECT_EQ(SDKSettings::Instance().VrexCountdown(), 45) << "a countdown that does not parse is not taken";
    EXPECT_EQ(Logs.Take("does not fit"), 1);
}

TEST_F(AnalyticsUtilsTest, AConfigurationThatIsNoObjectIsLoggedAndChangesNothing) {
    // This parses as JSON, but its root is an array and has no keys to copy.
    analytics->Configs = "[1, 2]";
    AnalyticsUtils::Initialize();
    Step(2);
    EXPECT_EQ(Logs.Take("SDKDebug: AnalyticsUtils:OnRemoteConfigsUpdatedEvent the remote configuration is no JSON"), 1);
    EXPECT_EQ(SDKSettings::Instance().VrexCountdown(), 60);
}

// The first Complete finds no stored time and scores 0. The one at 12.9 seconds scores 12 and the
// Fail 2.5 seconds later scores 2, so fractions are cut off, not rounded. The Start events carry
// neither a score nor the "Spend_Seconds" level.
TEST_F(AnalyticsUtilsTest, ProgressionMeasuresWholeSecondsSinceTheEventBefore) {
    AnalyticsUtils::NewProgressionEvent(7, ProgressionStatus::Complete);
    AnalyticsUtils::NewProgressionEvent(7, ProgressionStatus::Start);
    StepSeconds(12.9f);
    AnalyticsUtils::NewProgressionEvent(7, ProgressionStatus::Complete);
    AnalyticsUtils::NewProgressionEvent(7, "Lipstick", ProgressionStatus::Start);
    StepSeconds(2.5f);
    AnalyticsUtils::NewProgressionEvent(7, "Lipstick", ProgressionStatus::Fail);

    const auto& sent = analytics->Progressions;
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[0].Status, Service::ProgressionStatus::Complete);
    EXPECT_THAT(sent[0].Levels, ElementsAre("Level_7", "Spend_Seconds"));
    EXPECT_EQ(sent[0].Score, 0) << "nothing stored yet: the time is measured from now";
    EXPECT_THAT(sent[1].Levels, ElementsAre("Level_7"));
    EXPECT_EQ(sent[1].Score, std::nullopt);
    EXPECT_EQ(sent[2].Score, 12);
    EXPECT_THAT(sent[3].Levels, ElementsAre("Level_7", "Stage_Lipstick"));
    EXPECT_EQ(sent[4].Status, Service::ProgressionStatus::Fail);
    EXPECT_THAT(sent[4].Levels, ElementsAre("Level_7", "Stage_Lipstick", "Spend_Seconds"));
    EXPECT_EQ(sent[4].Score, 2);
    // What is stored is a point in time, 15.4 seconds into the launch, not the length of the last
    // stage.
    EXPECT_NEAR(Preferences().GetFloat("GASpend"), 12.9f + 2.5f, 0.05f);
}

// The stored time outlives the launch while the clock starts again: 30 is stored, the next event
// comes at 1, and the difference of -29 is sent as 0.
TEST_F(AnalyticsUtilsTest, ATimeFromAnEarlierLaunchNeverGivesANegativeScore) {
    StepSeconds(30);
    AnalyticsUtils::NewProgressionEvent(3, ProgressionStatus::Start);
    Restart();
    Install();
    StepSeconds(1);
    AnalyticsUtils::NewProgressionEvent(3, ProgressionStatus::Complete);
    ASSERT_EQ(analytics->Progressions.size(), 1u);
    EXPECT_EQ(analytics->Progressions[0].Score, 0);

    AnalyticsUtils::NewProgressionEvent(3, static_cast<ProgressionStatus>(5));
    EXPECT_EQ(analytics->Progressions.size(), 1u) << "an unknown status sends nothing";
    EXPECT_NEAR(Preferences().GetFloat("GASpend"), 1, 0.05f) << "but stores the time";
}

TEST_F(AnalyticsUtilsTest, StatusesMapToTheServicesNumbers) {
    EXPECT_EQ(AnalyticsUtils::ConvertStatus(ProgressionStatus::Start), Service::ProgressionStatus::Start);
    EXPECT_EQ(AnalyticsUtils::ConvertStatus(ProgressionStatus::Complete), Service::ProgressionStatus::Complete);
    EXPECT_EQ(AnalyticsUtils::ConvertStatus(ProgressionStatus::Fail), Service::ProgressionStatus::Fail);
    EXPECT_EQ(AnalyticsUtils::ConvertStatus(static_cast<ProgressionStatus>(3)), Service::ProgressionStatus::Undefined);
}

TEST_F(AnalyticsUtilsTest, AdEventsNameTheirPlacementAndMapActionsTypesAndReasons) {
    const struct {
        AdEventAction Action;
        AdEventType Type;
        // Missing and empty are different here: without a placement the name is built from type
        // and action, as in "RewardedVideo_Show", while an empty text is sent as it is.
        std::optional<std::string_view> Placement;
        AdEventError Error;
        Service::AdAction ExpectedAction;
        Service::AdType ExpectedType;
        const char* ExpectedPlacement;
        std::optional<Service::NoAdReason> ExpectedReason;
    } cases[] = {
        {AdEventAction::Show, AdEventType::RewardedVideo, std::nullopt, AdEventError::None, Service::AdAction::Show,
         Service::AdType::RewardedVideo, "RewardedVideo_Show", std::nullopt},
        {AdEventAction::FailedShow, AdEventType::Interstitial, "Home", AdEventError::NoFill,
         Service::AdAction::FailedShow, Service::AdType::Interstitial, "Home", Service::NoAdReason::NoFill},
        {AdEventAction::Loaded, AdEventType::AppOpen, "", AdEventError::Undefined, Service::AdAction::Loaded,
         Service::AdType::AppOpen, "", Service::NoAdReason::Undefined},
        {AdEventAction::Request, AdEventType::Banner, "Bar", AdEventError::UnableToPrecache, Service::AdAction::Request,
         Service::AdType::Banner, "Bar", Service::NoAdReason::UnableToPrecache},
        {static_cast<AdEventAction>(9), static_cast<AdEventType>(8), "Odd", static_cast<AdEventError>(12),
         Service::AdAction::Undefined, Service::AdType::Undefined, "Odd", Service::NoAdReason::Undefined},
    };
    for (const auto& test : cases) {
        AnalyticsUtils::NewAdEvent(test.Action, test.Type, test.Placement, test.Error);
        const auto& sent = analytics->Ads.back();
        EXPECT_EQ(sent.Action, test.ExpectedAction) << test.ExpectedPlacement;
        EXPECT_EQ(sent.Type, test.ExpectedType) << test.ExpectedPlacement;
        EXPECT_EQ(sent.Placement, test.ExpectedPlacement);
        EXPECT_EQ(sent.Reason, test.ExpectedReason) << test.ExpectedPlacement;
        EXPECT_EQ(sent.Network, "None");
    }
    // The words after the event are action, type, error, network and placement. A value without a
    // name is logged as its number, as the next line shows with 9, 8 and 12.
    EXPECT_EQ(Logs.Take("SDKDebug: NewAdEvent Show RewardedVideo None None RewardedVideo_Show"), 1);
    EXPECT_EQ(Logs.Take("SDKDebug: NewAdEvent 9 8 12 None Odd"), 1);
}

TEST_F(AnalyticsUtilsTest, DesignEventsPassUnchanged) {
    AnalyticsUtils::NewDesignEvent("Button:Func:Photo");
    EXPECT_THAT(analytics->Designs, ElementsAre("Button:Func:Photo"));
}

}  // namespace
}  // namespace Testing
