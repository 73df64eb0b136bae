/*
 * Drives the ads facade from the game's side against the scripted SDK and checks the requests,
 * shows, logs, analytics events and revenue calls that follow. A test completes the SDK's start,
 * fills or fails requests, reports ad events, and then lets both sides catch up. Control passes
 * between threads: `WaitForJava` lets the Java threads finish what is queued, and `Step` lets the
 * main thread act on it, so the order of the two decides what a check sees. Tests that need other
 * settings launch again, which replaces both the scripted SDK and the analytics recorder.
 */
#include <future>
#include <memory>
#include <set>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "desktop/sdk/AndroidViews.h"
#include "engine/base/Service.h"
#include "engine/services/JavaBridge.h"
#include "sdk/RecordingAnalytics.h"
#include "sdk/SDKManager.h"
#include "sdk/SdkTest.h"
#include "sdk/ads/FakeOverseasSdk.h"
#include "sdk/base/SDKThreadDispatcher.h"

namespace Testing {
namespace {

using Engine::JavaObject;
using SDK::AdFormat;
using SDK::AdLoadState;
using SDK::SDKManager;
using ::testing::ElementsAre;
using Analytics = SDK::AnalyticsService;

class OverseasAdsAdapterTest : public SdkTest {
protected:
    // Every test starts from a launch with the default settings, and `Launch` may be called again
    // in its body. That first launch has asked for no ads, because its SDK was never told to
    // complete.
    OverseasAdsAdapterTest() : SdkTest(Facade::Left) { Launch(); }

    /// Launches again with these fields of the SDK's settings over the fixture's own, which keep app-open ads out
    /// of the way, and starts the facade over the scripted SDK.
    void Launch(const Engine::Json& fields = Engine::Json::object()) {
        Engine::Json settings = {{"appOpenLaunch", false},
                                 {"appOpenFollow", false},
                                 {"overseasAppId", "app-1"},
                                 {"overseasRewardedId", "rewarded-1"},
                                 {"overseasInterstitialId", "interstitial-1"},
                                 {"overseasBannerId", "banner-1"},
                                 {"overseasAppOpenId", "app-open-1"}};
        // `update` overwrites the keys it is given and keeps the rest: {"appOpenLaunch": true}
        // leaves the ids as they are and "appOpenFollow" false.
        settings.update(fields);
        Folders.Settings["SDKSettings"] = settings;
        // The scripted SDK holds a plain reference to the bridge service, so it goes before the
        // restart and is built on the bridge fetched afterwards.
        sdk.reset();
        Restart();
        // A new recorder for each launch makes the counts of `AdEvents` start from zero, which a
        // test that launches in a loop relies on.
        analytics = std::make_shared<RecordingAnalytics>();
        Engine::InstallService<Analytics>(analytics);
        // Registered before the facade starts, so that the adapter meets the scripted classes from
        // its first call.
        sdk = std::make_unique<FakeOverseasSdk>(Engine::Service<Engine::JavaBridge>());
        SDKManager::Initialize();
    }

    /// The SDK reports that it is ready; a frame later the adapter knows, and a frame after that the slots ask.
    void StartAds() {
        sdk->CompleteInit();
        Step(2);
    }

    /// Loads an ad of the kind, which a slot has asked for.
    JavaObject Load(AdFormat format) {
        // The answer comes from another thread, and the frame after it lets the main thread take
        // the ad in. A banner needs more: its view is put up on the UI thread, so tests follow
        // with `WaitForJava`, and with another `Step` where the main thread must know of the view.
        JavaObject ad = sdk->Fill(format);
        Step();
        return ad;
    }

    int AdEvents(Analytics::AdAction action, Analytics::AdType type, std::string_view placement = {}) const {
        return static_cast<int>(std::ranges::count_if(analytics->Ads, [&](const RecordingAnalytics::Ad& ad) {
            // An empty placement matches every placement, which is how the interstitial and banner
            // checks count.
            return ad.Action == action && ad.Type == type && (placement.empty() || ad.Placement == placement);
        }));
    }

    int Revenues(std::string_view format) const {
        return static_cast<int>(std::ranges::count_if(sdk->TrackingCalls(), [&](const auto& call) {
            // The method is compared first, so the fifth argument, the format's name, is read only
            // from revenue calls.
            return call.Method == "trackAdExposeRevenue" && call.Arguments[4] == Engine::JavaValue(format);
        }));
    }

    static SDK::IAdsAdapter& Ads() { return *SDKManager::AdsAdapter(); }

    std::shared_ptr<RecordingAnalytics> analytics;
    std::unique_ptr<FakeOverseasSdk> sdk;
};

TEST_F(OverseasAdsAdapterTest, StartsTheSdkWithTheSettingsAndLoadsOnlyOnceItIsReady) {
    // The order and number of the setters are pinned too; the region is matched by its prefix
    // alone, so its value stays open.
    EXPECT_THAT(sdk->InitSetters(), ElementsAre("setAppId app-1", "setSystemId ", "setChannel ",
                                                std::string("setBrand ") + std::string(Desktop::DeviceBrand),
                                                ::testing::StartsWith("setRegion ")));
    EXPECT_FALSE(sdk->WasDebugLogOpened());
    // Frames alone must not make the slots ask: nothing is requested until the SDK has answered
    // "init".
    Step(5);
    EXPECT_TRUE(sdk->Requests(AdFormat::Rewarded).empty());

    StartAds();
    EXPECT_EQ(Logs.Take("SDKDebug: InitCallback onInitComplete"), 1);
    for (const auto& [format, placement] :
         {std::pair(AdFormat::Rewarded, "rewarded-1"), std::pair(AdFormat::Interstitial, "interstitial-1"),
          std::pair(AdFormat::Banner, "banner-1")}) {
        const auto requests = sdk->Requests(format);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].PlacementId, placement);
    }
    EXPECT_TRUE(sdk->Requests(AdFormat::AppOpen).empty()) << "the settings leave out the launch ad";
}

TEST_F(OverseasAdsAdapterTest, EachAppOpenRequestNamesItsPageAndHasAMediaRequestIdOfItsOwn) {
    Launch({{"appOpenLaunch", true}});
    StartAds();
    sdk->Fail(AdFormat::AppOpen);
    // Just past the three-second retry delay, so the second request is there but a third is not
    // yet due.
    StepSeconds(3.1f);
    const auto requests = sdk->Requests(AdFormat::AppOpen);
    ASSERT_EQ(requests.size(), 2u) << "a failed launch ad is asked for again after the retry delay";
    EXPECT_THAT(requests[0].PageInfo, ElementsAre("pageId", "modelId", "posId"));
    EXPECT_EQ(requests[0].Timeout, 3600);
    // The shape of a random (version 4) UUID: the third group starts with 4 and the fourth with 8,
    // 9, a or b.
    EXPECT_THAT(requests[0].MediaReqId,
                ::testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-"
                                        "[0-9a-f]{12}"));
    EXPECT_NE(requests[0].MediaReqId, requests[1].MediaReqId);
    // The second request has not been answered, so the slot is loading again rather than failed.
    EXPECT_EQ(SDKManager::OnLoadAppOpenAd().Value(), AdLoadState::Loading);
    EXPECT_EQ(Logs.Take("AppOpenAdListener onError"), 1);
}

TEST_F(OverseasAdsAdapterTest, ARewardReportedTwicePaysOnceAndTheClosedAdIsReplaced) {
    StartAds();
    const JavaObject ad = Load(AdFormat::Rewarded);
    EXPECT_TRUE(SDKManager::OnLoadRewardedAd().Value());

    int rewards = 0;
    int failures = 0;
    SDKManager::ShowRewardedAd(
        "AddGold", [&] { ++rewards; }, [&] { ++failures; });
    // The show is made on the UI thread, and `ReportReward` calls the callback of the latest show,
    // so the show must have happened before any reward is reported.
    WaitForJava();
    ASSERT_EQ(sdk->AdOf(ad).Shows.size(), 1u) << "shown on the UI thread";
    sdk->Report(ad, "onAdExpose");
    sdk->ReportReward(ad, "onReward");
    // Both rewards are queued before the next frame, so the main thread meets them together and
    // has to drop the second by itself.
    sdk->ReportReward(ad, "onReward");
    EXPECT_EQ(rewards, 0) << "nothing happens off the main thread";
    Step();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(AdEvents(Analytics::AdAction::Show, Analytics::AdType::RewardedVideo, "AddGold"), 2);
    EXPECT_EQ(Revenues("Rewarded"), 1);
    EXPECT_EQ(Logs.Take("SDKDebug: RewardCallback onReward"), 2);

    sdk->Report(ad, "onAdClose");
    Step();
    EXPECT_TRUE(SDKManager::OnLoadRewardedAd().Value()) << "the shown ad is held until the next load";
    // The close was handled a frame ago; this frame the slot loads again, which destroys the shown
    // ad, makes the second request and turns the ready value false until that request is filled.
    Step();
    EXPECT_EQ(sdk->Requests(AdFormat::Rewarded).size(), 2u);
    EXPECT_TRUE(sdk->AdOf(ad).IsDestroyed);
    EXPECT_FALSE(SDKManager::OnLoadRewardedAd().Value());
    Load(AdFormat::Rewarded);
    EXPECT_TRUE(SDKManager::OnLoadRewardedAd().Value());
}

TEST_F(OverseasAdsAdapterTest, ARewardedShowWithoutAnAdCallsNeitherCallbackAndLoadsAgainLater) {
    StartAds();
    sdk->Fail(AdFormat::Rewarded);
    Step();
    EXPECT_EQ(Logs.Take("RewardedAdListener onError\nErrorResult:\nCode:\n3\nMsg:\nNo fill"), 1);
    bool called = false;
    SDKManager::ShowRewardedAd(
        "Skip", [&] { called = true; }, [&] { called = true; });
    EXPECT_EQ(AdEvents(Analytics::AdAction::FailedShow, Analytics::AdType::RewardedVideo, "Skip"), 1);
    // The show's failure replaces the load's pending retry.
    EXPECT_EQ(Logs.Take("AdsLoadHandler.AsyncLoad Exception"), 1);
    // 2.9 and then 0.2 seconds bracket the three-second delay, counted from the failed show.
    // Exactly two requests at the end prove that the load's failure and the show's failure do not
    // each bring a retry.
    StepSeconds(2.9f);
    EXPECT_EQ(sdk->Requests(AdFormat::Rewarded).size(), 1u);
    StepSeconds(0.2f);
    EXPECT_EQ(sdk->Requests(AdFormat::Rewarded).size(), 2u);
    // Checked last, so that a callback arriving late, with the retry, would be caught too.
    EXPECT_FALSE(called);
}

TEST_F(OverseasAdsAdapterTest, ARewardedShowThatFailsTellsTheGameAndLoadsAgain) {
    StartAds();
    const JavaObject ad = Load(AdFormat::Rewarded);
    int failures = 0;
    SDKManager::ShowRewardedAd(
        "Item", [] { FAIL() << "no reward for a failed show"; }, [&] { ++failures; });
    WaitForJava();
    sdk->ReportReward(ad, "onFailed", {"the video cannot play"});
    Step();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(Logs.Take("RewardCallback onFailed\nMsg:\nthe video cannot play"), 1);
    EXPECT_EQ(AdEvents(Analytics::AdAction::FailedShow, Analytics::AdType::RewardedVideo, "Item"), 1);
    StepSeconds(3.1f);
    EXPECT_EQ(sdk->Requests(AdFormat::Rewarded).size(), 2u);
}

TEST_F(OverseasAdsAdapterTest, AClosedInterstitialIsFollowedByTheAppOpenAdAndRequestedAgainNextFrame) {
    Launch({{"appOpenFollow", true}, {"appOpenLaunch", true}});
    StartAds();
    const JavaObject appOpen = Load(AdFormat::AppOpen);
    WaitForJava();
    // The test never asks for this show: the launch ad goes up by itself once it is loaded.
    ASSERT_EQ(sdk->AdOf(appOpen).Shows.size(), 1u) << "the launch ad";
    sdk->Report(appOpen, "onAdClose");
    Step();
    EXPECT_EQ(SDKManager::OnLoadAppOpenAd().Value(), AdLoadState::Closed);
    // The slot has to ask again before the next `Load`, because `Fill` answers the latest request
    // of the kind.
    Step(2);
    const JavaObject nextAppOpen = Load(AdFormat::AppOpen);

    const JavaObject interstitial = Load(AdFormat::Interstitial);
    SDKManager::ShowInterstitialAd();
    WaitForJava();
    EXPECT_EQ(sdk->AdOf(interstitial).Shows.size(), 1u);
    EXPECT_EQ(AdEvents(Analytics::AdAction::Show, Analytics::AdType::Interstitial), 1);
    sdk->Report(interstitial, "onAdClose");
    Step();
    // The frame before handles the close and sends the app-open show to the UI thread; the wait
    // lets it happen there.
    WaitForJava();
    EXPECT_EQ(sdk->AdOf(nextAppOpen).Shows.size(), 1u) << "the follow rule";
    EXPECT_EQ(sdk->Requests(AdFormat::Interstitial).size(), 1u);
    Step();
    EXPECT_EQ(sdk->Requests(AdFormat::Interstitial).size(), 2u);
}

TEST_F(OverseasAdsAdapterTest, ALoopedInterstitialStartsTheNextCycleWhenItClosesOrIsMissing) {
    Launch({{"interstitialLoopCountdown", 10}});
    StartAds();
    SDKManager::PlayInterstitialAd();
    // The countdown of ten seconds runs out with the interstitial request still unanswered.
    StepSeconds(10.1f);
    EXPECT_EQ(AdEvents(Analytics::AdAction::FailedShow, Analytics::AdType::Interstitial), 1) << "none loaded yet";
    // The failed show also counts as a failed load: the request that it makes replaces the one outstanding.
    StepSeconds(3.1f);
    ASSERT_EQ(sdk->Requests(AdFormat::Interstitial).size(), 2u);
    Load(AdFormat::Interstitial);
    // The second cycle starts at about 10 seconds, when the first show fails. 10.1 + 3.1 + 7 makes
    // 20.2, just past its end, so the loaded ad is shown.
    StepSeconds(7);
    const JavaObject interstitial = sdk->LatestAd(AdFormat::Interstitial).Object;
    WaitForJava();
    ASSERT_EQ(sdk->AdOf(interstitial).Shows.size(), 1u);
    sdk->Report(interstitial, "onAdClose");
    Step(2);
    // One line for each cycle: the call above, the restart after the missing ad, and the restart
    // after the close.
    EXPECT_EQ(Logs.Take("SDKDebug: PlayInterstitialAd"), 3);
    SDKManager::StopInterstitialAd();
    EXPECT_EQ(Logs.Take("SDKDebug: StopInterstitialAd"), 1);
}

TEST_F(OverseasAdsAdapterTest, TheBannerIsPlacedAtItsEdgeAndPublishesItsHeightWhenExposed) {
    struct Case {
        const char* position;
        int edge;
    };
    // Each position gets its own launch and so its own scripted SDK, which is why one view and one
    // event are expected both times.
    for (const Case& c : {Case{"Bottom", Desktop::GravityBottom}, Case{"Top", Desktop::GravityTop}}) {
        SCOPED_TRACE(c.position);
        Launch({{"bannerViewPosition", c.position}});
        StartAds();
        const JavaObject banner = Load(AdFormat::Banner);
        WaitForJava();
        ASSERT_EQ(sdk->Views().size(), 1u);
        const auto view = sdk->Views()[0];
        EXPECT_TRUE(view.IsAttached);
        EXPECT_EQ(view.Gravity, c.edge | Desktop::GravityCenterHorizontal);
        EXPECT_THAT(view.Visibilities, ElementsAre(Desktop::ViewVisible));
        // The view is placed on the UI thread; the main thread logs and counts the show only in
        // the frame after.
        Step();
        EXPECT_EQ(Logs.Take("SDKDebug: ShowBannerView True"), 1);
        EXPECT_EQ(AdEvents(Analytics::AdAction::Show, Analytics::AdType::Banner), 1);
        EXPECT_EQ(SDKManager::OnLoadBannerView().Value(), 0.0f) << "the height comes with the exposure";

        sdk->Report(banner, "onAdExpose");
        Step();
        // The height is published as a share of the screen's: 80 of 1280 pixels is 0.0625.
        EXPECT_FLOAT_EQ(SDKManager::OnLoadBannerView().Value(), 80.0f / 1280.0f);
        EXPECT_EQ(Logs.Take("SDKDebug: Template View Size 720x80 0.0625"), 1);
        EXPECT_EQ(Logs.Take("SDKDebug: Activity View Size 720x1280"), 1);
        EXPECT_EQ(Revenues("Banner"), 1);
    }
}

TEST_F(OverseasAdsAdapterTest, ABannerExposedBeforeItsViewIsHandedBackPublishesItsHeightOncePlaced) {
    StartAds();
    const JavaObject banner = sdk->Fill(AdFormat::Banner);
    WaitForJava();
    // The UI thread is held until the exposure has gone to the main thread, so the view's hand-back comes second.
    std::promise<void> exposed;
    Engine::JavaBridge& java = Engine::Service<Engine::JavaBridge>();
    // Whatever goes to the UI thread from here on queues behind this wait, the building of the
    // view included.
    java.RunOnUiThread([gate = exposed.get_future().share()] { gate.wait(); });
    // Only the hand-over queue: a frame would wait for the held thread.
    SDK::SDKThreadDispatcher::Drain();
    sdk->Report(banner, "onAdExpose");
    // Queued on the callback thread after the exposure, so the UI thread is let go only once the
    // exposure has been passed on. `WaitForJava` below keeps `exposed` alive until this has run.
    java.RunOnCallbackThread([&exposed] { exposed.set_value(); });
    WaitForJava();
    Step();
    EXPECT_FLOAT_EQ(SDKManager::OnLoadBannerView().Value(), 80.0f / 1280.0f);
    EXPECT_EQ(Logs.Take("SDKDebug: Template View Size 720x80 0.0625"), 1);
    EXPECT_EQ(Revenues("Banner"), 1);
    StepSeconds(30.1f);
    EXPECT_EQ(sdk->Requests(AdFormat::Banner).size(), 2u) << "the refresh was scheduled";
}

TEST_F(OverseasAdsAdapterTest, AVisibleBannerIsReplacedAfterTheRefreshCountdown) {
    StartAds();
    const JavaObject first = Load(AdFormat::Banner);
    // The SDK reports the exposure once the view is on screen, and so in the main thread's hands.
    WaitForJava();
    Step();
    sdk->Report(first, "onAdExpose");
    Step();
    // 29.9 and then 0.2 seconds bracket the thirty-second refresh: one request before it, two
    // after.
    StepSeconds(29.9f);
    EXPECT_EQ(sdk->Requests(AdFormat::Banner).size(), 1u);
    StepSeconds(0.2f);
    EXPECT_EQ(Logs.Take("SDKDebug: LoadBannerView Refresh"), 1);
    EXPECT_EQ(sdk->Requests(AdFormat::Banner).size(), 2u);
    // The ad and its view end at different times: the ad is destroyed as the refresh asks for a
    // new one, while the view stays on screen so that no gap shows.
    EXPECT_TRUE(sdk->AdOf(first).IsDestroyed);
    EXPECT_TRUE(sdk->Views()[0].IsAttached) << "the old view stays until the new one takes its place";
    Load(AdFormat::Banner);
    WaitForJava();
    const auto views = sdk->Views();
    ASSERT_EQ(views.size(), 2u);
    EXPECT_FALSE(views[0].IsAttached);
    EXPECT_TRUE(views[1].IsAttached);
}

TEST_F(OverseasAdsAdapterTest, HidingAndShowingTheBanner) {
    StartAds();
    SDKManager::ShowBannerView(false);
    Load(AdFormat::Banner);
    WaitForJava();
    EXPECT_THAT(sdk->Views()[0].Visibilities, ElementsAre(Desktop::ViewVisible))
        << "a wish before the first banner is not kept";
    // Brings the placed view back to the main thread, so that the next hide has a banner to act
    // on.
    Step();

    SDKManager::ShowBannerView(false);
    WaitForJava();
    EXPECT_THAT(sdk->Views()[0].Visibilities, ElementsAre(Desktop::ViewVisible, Desktop::ViewGone));
    // Showing a hidden banner asks for a new one rather than showing the old.
    SDKManager::ShowBannerView(true);
    // The request is made within the call itself; no frame has passed since.
    EXPECT_EQ(sdk->Requests(AdFormat::Banner).size(), 2u);
    Load(AdFormat::Banner);
    WaitForJava();
    EXPECT_THAT(sdk->Views()[1].Visibilities, ElementsAre(Desktop::ViewVisible));
    // Both hides are logged, the one without effect included.
    EXPECT_EQ(Logs.Take("SDKDebug: ShowBannerView False"), 2);
}

TEST_F(OverseasAdsAdapterTest, ALaunchAdRefusedAsItIsAskedForIsAskedAgainOnlyAfterTheRetryDelay) {
    Launch({{"appOpenLaunch", true}, {"appOpenLaunchCountdown", 5}});
    // Set after `Launch`, which builds a new scripted SDK, and before `StartAds`, which brings the
    // first request.
    sdk->RefuseLoaders(AdFormat::AppOpen);
    StartAds();
    // With a launch countdown of 5 seconds the tries fall at 0 and 3; the next would be due at 6,
    // after the countdown has ended. At 5.5 seconds the launch has timed out, and the one new
    // refusal is the slot's own request.
    StepSeconds(4.5f);
    EXPECT_EQ(Logs.Take("SDKDebug: LoadAppOpenAd: the loader is out of order"), 2) << "at once and three seconds on";
    StepSeconds(1);
    EXPECT_EQ(Logs.Take("SDKDebug: AppOpen Launch Timeout: "), 1);
    EXPECT_EQ(Logs.Take("SDKDebug: LoadAppOpenAd: the loader is out of order"), 1) << "the slot's first request";
}

TEST_F(OverseasAdsAdapterTest, ARequestThatCannotBeMadeCountsAsAFailedLoadAndIsTriedAgain) {
    sdk->RefuseLoaders(AdFormat::Rewarded);
    StartAds();
    EXPECT_EQ(Logs.Take("SDKDebug: LoadRewardedAd: the loader is out of order"), 1);
    EXPECT_EQ(Logs.Take("LoadRewardedAd OnFailed False RetryCount: 1"), 1);
    sdk->RefuseLoaders(AdFormat::Rewarded, false);
    StepSeconds(3.1f);
    // A refused loader never becomes a request, so the retry is the first one recorded.
    ASSERT_EQ(sdk->Requests(AdFormat::Rewarded).size(), 1u);
    Load(AdFormat::Rewarded);
    EXPECT_TRUE(SDKManager::OnLoadRewardedAd().Value());
}

TEST_F(OverseasAdsAdapterTest, ABannerWhoseViewCannotBeBuiltIsLoadedAgain) {
    StartAds();
    // The request is already out and can still be filled; only the building of the view on the UI
    // thread fails, and that counts as a failed load.
    sdk->BreakViews();
    Load(AdFormat::Banner);
    WaitForJava();
    Step();
    EXPECT_EQ(Logs.Take("SDKDebug: ShowBannerView: the view cannot be built"), 1);
    EXPECT_EQ(Logs.Take("LoadBannerView OnFailed False RetryCount: 1"), 1);
    sdk->BreakViews(false);
    StepSeconds(3.1f);
    EXPECT_EQ(sdk->Requests(AdFormat::Banner).size(), 2u);
    Load(AdFormat::Banner);
    WaitForJava();
    EXPECT_TRUE(sdk->Views().back().IsAttached);
}

TEST_F(OverseasAdsAdapterTest, CallbacksFromOtherThreadsTakeEffectOnTheMainThreadOnly) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::set<std::thread::id> threads;
    SDKManager::OnLoadRewardedAd().Register([&](bool) { threads.insert(std::this_thread::get_id()); });
    SDKManager::OnLoadInterstitialAd().Register([&](bool) { threads.insert(std::this_thread::get_id()); });
    SDKManager::OnLoadBannerView().Register([&](float) { threads.insert(std::this_thread::get_id()); });
    StartAds();
    for (int round = 0; round < 20; ++round) {
        const JavaObject rewarded = sdk->Fill(AdFormat::Rewarded);
        const JavaObject interstitial = sdk->Fill(AdFormat::Interstitial);
        // Heights from 80 to 99 pixels, so the share published in each round differs from the last
        // one.
        sdk->SetBannerHeight(80 + round);
        const JavaObject banner = sdk->Fill(AdFormat::Banner);
        Step();
        SDKManager::ShowRewardedAd(
            "AddGold", [&] { threads.insert(std::this_thread::get_id()); }, nullptr);
        WaitForJava();
        Step();
        sdk->Report(banner, "onAdExpose");
        sdk->ReportReward(rewarded, "onReward");
        sdk->Report(rewarded, "onAdClose");
        sdk->Report(interstitial, "onAdClose");
        // One frame handles the closes and the next lets the rewarded slot ask again, so the next
        // round has a new request to fill.
        Step(2);
    }
    // Exactly one thread must be in the set, so the check also fails if no listener or callback
    // ran at all.
    EXPECT_THAT(threads, ElementsAre(mainThread));
    Logs.Take("SDKDebug: ");
}

TEST_F(OverseasAdsAdapterTest, QuittingWithCallbacksInFlightIsCleanAndNothingReachesTheNextLaunch) {
    StartAds();
    const JavaObject ad = Load(AdFormat::Rewarded);
    int rewards = 0;
    SDKManager::ShowRewardedAd(
        "AddGold", [&] { ++rewards; }, nullptr);
    WaitForJava();
    // No frame runs between these reports and `Quit`, so the rewards, the close and the new
    // interstitial are all still waiting for the main thread.
    for (int i = 0; i < 50; ++i) sdk->ReportReward(ad, "onReward");
    sdk->Report(ad, "onAdClose");
    sdk->Fill(AdFormat::Interstitial);
    Quit();
    Launch();
    // A second of frames gives anything left over from the old launch time to come through before
    // the checks.
    StepSeconds(1);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(SDKManager::OnLoadInterstitialAd().Value());
    Logs.Take("SDKDebug: ");
}

}  // namespace
}  // namespace Testing
