/*
 * Exercises the static facade of the SDK layer as the program starts it, with the start hooks
 * bringing up analytics and the ads. The tests look at its effects from outside: the log lines,
 * the observable values, the listeners' calls and the event log on disk. One of them takes the
 * adapter away to see what the facade does without it.
 */
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "desktop/sdk/SdkStandIns.h"
#include "engine/base/Environment.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "sdk/SDKManager.h"
#include "sdk/SdkTest.h"

namespace Testing {
namespace {

using SDK::SDKManager;

class SDKManagerTest : public SdkTest {};

TEST_F(SDKManagerTest, TheStartHookStartsTheAdsSdk) {
    ASSERT_NE(SDKManager::AdsAdapter(), nullptr);
    EXPECT_EQ(Logs.Take("SDKDebug: SDKManager Initialize 0"), 1);
    EXPECT_EQ(Logs.Take("SDKDebug: AnalyticsUtils:Initialize"), 1);
    EXPECT_TRUE(StepUntil([] { return SDKManager::OnLoadRewardedAd().Value(); }, 1));
}

TEST_F(SDKManagerTest, WithoutTheAdapterTheShowsDoNothingAndTheValuesAreRefused) {
    // The relaunch runs the start hooks again, so the adapter is removed only after it.
    Restart();
    SDKManager::SetAdsAdapter(nullptr);
    bool called = false;
    SDKManager::ShowRewardedAd(
        "AddGold", [&] { called = true; }, [&] { called = true; });
    SDKManager::ShowInterstitialAd();
    SDKManager::ShowAppOpenAd();
    SDKManager::ShowBannerView(false);
    SDKManager::PlayInterstitialAd();
    SDKManager::StopInterstitialAd();
    Step();
    // Neither callback runs, so a request without an adapter ends in no reward and no failure
    // report.
    EXPECT_FALSE(called);
    // A show can be dropped, but a value has nothing to come from, so asking for it throws.
    EXPECT_THROW(SDKManager::OnLoadRewardedAd(), Engine::Error);
    Logs.Take("SDKDebug: ");
}

// The second 1000 equals the value already held. A notification on changes alone would yield 900
// and 1000 and lose one payment. The first entry is 900, so registering does not replay the
// initial 0.
TEST_F(SDKManagerTest, EveryAdIconClaimReachesTheListenersAlsoOfTheSameAmount) {
    std::vector<int> paid;
    SDKManager::OnVrexRewarded().Register([&](int amount) { paid.push_back(amount); });
    EXPECT_EQ(SDKManager::OnVrexRewarded().Value(), 0);
    SDKManager::ClaimVrexReward(900);
    SDKManager::ClaimVrexReward(1000);
    SDKManager::ClaimVrexReward(1000);
    EXPECT_THAT(paid, ::testing::ElementsAre(900, 1000, 1000));
    EXPECT_EQ(SDKManager::OnVrexRewarded().Value(), 1000);
}

TEST_F(SDKManagerTest, ALevelNumberIsTrackedAsDecimalText) {
    SDKManager::TrackGameLevel(7, SDK::LevelStatus::Start);
    SDKManager::TrackGameLevel("12", SDK::LevelStatus::Failed);
    // The desktop's tracking SDK writes its calls to the event log.
    const std::string events =
        Engine::Files::Read(Engine::Service<Engine::Environment>().DataDir / Desktop::EventLogFile);
    EXPECT_THAT(events, ::testing::HasSubstr(R"("call":"trackGameLevelStart")"));
    // The quotes and the closing bracket matter: the level must be the last argument and be text,
    // so a bare 7 would not match.
    EXPECT_THAT(events, ::testing::ContainsRegex(R"(trackGameLevelStart.*"7"\])"));
    EXPECT_THAT(events, ::testing::ContainsRegex(R"(trackGameLevelFailed.*"12"\])"));
    Logs.Take("SDKDebug: ");
}

}  // namespace
}  // namespace Testing
