/*
 * Drives the shared part of the ads adapter through a scripted subclass that counts loads and
 * shows and lets a test report each ad's state. Time passes only as the tests step it, which
 * allows checks just before and just after a deadline. The first group covers initialisation, the
 * launch ad and its handover to an ordinary slot, and the return to the foreground. The second
 * covers the interstitial loop, with and without the countdown overlay in the scene.
 */
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Label.h"
#include "sdk/SdkTest.h"
#include "sdk/ads/AdsCountDown.h"
#include "sdk/ads/ScriptedAdapter.h"

namespace Testing {
namespace {

using SDK::AdFormat;
using SDK::AdLoadState;

// The tests hold the adapter themselves and do not go through the manager, which is why the facade
// is left out.
class AdsAdapterTest : public SdkTest {
protected:
    AdsAdapterTest() : SdkTest(Facade::Left) {}

    /// Launches again with these fields of the SDK's settings.
    void UseSettings(Engine::Json fields) {
        Folders.Settings["SDKSettings"] = std::move(fields);
        // The old adapter is destroyed before the engine it was made in goes away, and the new one
        // is made once the next launch is up. Its counters therefore start at zero.
        adapter.reset();
        Restart();
        adapter = std::make_unique<ScriptedAdapter>();
    }

    // Member initialisers run after the base class's constructor, so the engine is already
    // launched when the adapter is made.
    std::unique_ptr<ScriptedAdapter> adapter = std::make_unique<ScriptedAdapter>();
};

TEST_F(AdsAdapterTest, TheFirstInitialisationStartsEverySlotAndTheLaunchAdOnce) {
    // An initialisation that reports false starts nothing, even after a frame.
    adapter->SetInitialized(false);
    Step();
    EXPECT_EQ(adapter->AppOpenLoads, 0);
    EXPECT_EQ(adapter->Slot(AdFormat::Rewarded), nullptr);

    adapter->SetInitialized(true);
    // The repeated success must change nothing: one log line and one app-open load for both calls.
    adapter->SetInitialized(true);
    EXPECT_EQ(Logs.Take("SDKDebug: AdsAdapter Initialize True"), 1);
    EXPECT_EQ(adapter->AppOpenLoads, 1) << "the launch flow's first step runs at once";
    EXPECT_EQ(adapter->RewardedLoads, 0) << "the slots load one frame later";
    Step();
    EXPECT_EQ(adapter->BannerLoads, 1);
    EXPECT_EQ(adapter->InterstitialLoads, 1);
    EXPECT_EQ(adapter->RewardedLoads, 1);
    EXPECT_EQ(adapter->AppOpenLoads, 1) << "a load in progress is not asked for again";
    EXPECT_EQ(adapter->Slot(AdFormat::AppOpen), nullptr) << "the launch flow owns the app-open ad for now";
}

TEST_F(AdsAdapterTest, ALaunchAdThatLoadsInTimeIsShownOnceWhenTheGameAllows) {
    struct Case {
        bool mayShowBeforeTheGameLoads;
        int showsBeforeTheGameLoads;
    };
    // With the setting on, the ad shows as soon as it is loaded; with it off, it waits for the
    // game. Both end at one show, so the game's loading must not add a second.
    for (const Case& c : {Case{true, 1}, Case{false, 0}}) {
        SCOPED_TRACE(c.mayShowBeforeTheGameLoads);
        // A relaunch for each case, so the counts of the first do not leak into the second.
        UseSettings({{"appOpenBefore", c.mayShowBeforeTheGameLoads}});
        adapter->SetInitialized(true);
        StepSeconds(1);
        // One second in, well within the five seconds of the launch.
        adapter->SetAppOpenState(AdLoadState::Loaded);
        StepSeconds(1);
        EXPECT_EQ(adapter->AppOpenShows, c.showsBeforeTheGameLoads);
        adapter->OnAppLoaded().SetValue(true);
        Step(2);
        EXPECT_EQ(adapter->AppOpenShows, 1);
        EXPECT_EQ(adapter->AppOpenLoads, 1);

        // The shown ad's close hands the app-open ad to its slot, which loads like every other kind.
        adapter->SetAppOpenState(AdLoadState::Closed);
        // The handover takes this frame, and the new slot's own load the next one.
        Step();
        ASSERT_NE(adapter->Slot(AdFormat::AppOpen), nullptr);
        Step();
        EXPECT_EQ(adapter->AppOpenLoads, 2);
    }
}

// The clock of this test: the first failure comes at 0 and its retry at 3 seconds; the second
// failure comes at 3.1, whose full delay would end at 6.1, after the launch's limit of 5.
TEST_F(AdsAdapterTest, ALaunchAdThatFailsIsAskedForAgainAfterTheRetryDelayUntilTheTimeoutThenGoesToItsSlot) {
    adapter->SetInitialized(true);
    adapter->SetAppOpenState(AdLoadState::Failed);
    StepSeconds(2.9f);
    EXPECT_EQ(adapter->AppOpenLoads, 1) << "not before the three seconds of the retry delay";
    StepSeconds(0.2f);
    EXPECT_EQ(adapter->AppOpenLoads, 2);
    adapter->SetAppOpenState(AdLoadState::Failed);
    // This brings the time to 4.6, still before the limit.
    StepSeconds(1.5f);
    EXPECT_EQ(adapter->AppOpenLoads, 2) << "the delay's end is cut to the timeout's";
    adapter->SetAppOpenState(AdLoadState::Loading);

    // Still loading when the five seconds of the launch are over: no launch show.
    StepSeconds(5);
    EXPECT_EQ(Logs.Take("SDKDebug: AppOpen Launch Timeout: "), 1);
    EXPECT_EQ(adapter->Slot(AdFormat::AppOpen), nullptr) << "that load has not ended yet";
    // The ad arrives after the limit, so it is not shown although it is loaded.
    adapter->SetAppOpenState(AdLoadState::Loaded);
    StepSeconds(1);
    EXPECT_EQ(adapter->AppOpenShows, 0);
    // The failure ends the load that the launch flow was waiting for, and its slot is made by the
    // next frame.
    adapter->SetAppOpenState(AdLoadState::Failed);
    Step();
    EXPECT_NE(adapter->Slot(AdFormat::AppOpen), nullptr);
}

TEST_F(AdsAdapterTest, WithoutTheLaunchAdNoAppOpenAdIsEverLoaded) {
    UseSettings({{"appOpenLaunch", false}});
    adapter->SetInitialized(true);
    // Twice the launch's five seconds, so neither the flow nor its timeout brings up a slot.
    StepSeconds(10);
    EXPECT_EQ(adapter->AppOpenLoads, 0);
    EXPECT_EQ(adapter->Slot(AdFormat::AppOpen), nullptr);
}

TEST_F(AdsAdapterTest, ReturningToTheForegroundShowsTheAppOpenAdWhenTheSettingsSaySo) {
    for (const bool onResume : {true, false}) {
        SCOPED_TRACE(onResume);
        // The launch ad is off in both cases, so a counted show can come only from the return to
        // the foreground.
        UseSettings({{"appOpenResume", onResume}, {"appOpenLaunch", false}});
        adapter->SetInitialized(true);
        Step();
        auto& input = Engine::Service<Engine::Input>();
        // The window's minimising plays the part of the game going to the background. The show is
        // counted on the way back and not on the way out.
        input.WindowMinimized.Emit(true);
        Step(2);
        EXPECT_EQ(Logs.Take("SDKDebug: OnAppStateChanged Background"), 1);
        EXPECT_EQ(adapter->AppOpenShows, 0);
        input.WindowMinimized.Emit(false);
        Step(2);
        EXPECT_EQ(Logs.Take("SDKDebug: OnAppStateChanged Foreground"), 1);
        EXPECT_EQ(adapter->AppOpenShows, onResume ? 1 : 0);
    }
}

// Adds the scene side of the loop. A test that does not call `AddOverlay` runs the loop with no
// countdown to show.
class InterstitialLoopTest : public AdsAdapterTest {
protected:
    /// The countdown overlay as a scene lays it out, with the default `Duration` of 5 seconds.
    Engine::SceneObject& AddOverlay() {
        // The component's references are paths from its own object: "." is the object itself, the
        // other two are its children.
        const Engine::Json root = {
            {"name", "Overlay"},
            {"children",
             {{{"name", "AdsCountDown"},
               {"transform", {{"type", "Engine.RectTransform"}}},
               {"components",
                {{{"type", "Engine.CanvasGroup"}},
                 {{"type", "SDK.AdsCountDown"},
                  {"fields", {{"m_CanvasGroup", "."}, {"m_Slider", "Slider"}, {"m_Second", "Second"}}}}}},
               {"children",
                {{{"name", "Slider"},
                  {"transform", {{"type", "Engine.RectTransform"}}},
                  {"components", {{{"type", "Engine.Slider"}}}}},
                 {{"name", "Second"},
                  {"transform", {{"type", "Engine.RectTransform"}}},
                  {"components", {{{"type", "Engine.Label"}}}}}}}}}}};
        // No asset is named in the template, so the loader has nothing to return.
        overlayTemplate.emplace(root, [](const std::string&, const std::type_info&) { return nullptr; });
        Engine::SceneObject& overlay = *overlayTemplate->Instantiate().Find("AdsCountDown");
        return overlay;
    }

    // The overlay is shown and hidden through its group's alpha, so 0 means hidden and 1 visible.
    static float Alpha(const Engine::SceneObject& overlay) {
        return overlay.GetComponent<Engine::CanvasGroup>()->Alpha();
    }
    static std::string Seconds(const Engine::SceneObject& overlay) {
        return overlay.Find("Second")->GetComponent<Engine::Label>()->Text();
    }

    std::optional<Engine::Template> overlayTemplate;
};

TEST_F(InterstitialLoopTest, ACycleWaitsTheLoopCountdownThenShowsAnInterstitial) {
    adapter->PlayInterstitialAd();
    EXPECT_EQ(Logs.Take("SDKDebug: PlayInterstitialAd"), 1);
    EXPECT_TRUE(adapter->IsInterstitialLoopRunning());
    // The loop's countdown is 60 seconds: nothing at 59.9, the show by 60.1.
    StepSeconds(59.9f);
    EXPECT_EQ(adapter->InterstitialShows, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(adapter->InterstitialShows, 1);
    // Two more full countdowns pass without a show, yet the loop still counts as running, as it
    // was not stopped.
    StepSeconds(120);
    EXPECT_EQ(adapter->InterstitialShows, 1) << "the concrete adapter starts the next cycle";
    EXPECT_TRUE(adapter->IsInterstitialLoopRunning());
    EXPECT_EQ(Logs.Take("StopInterstitialAd"), 0);
}

TEST_F(InterstitialLoopTest, TheOverlayCountsTheLastSecondsDownInScaledTimeBeforeTheInterstitial) {
    const Engine::SceneObject& overlay = AddOverlay();
    EXPECT_EQ(Alpha(overlay), 0) << "hidden from the start";
    adapter->PlayInterstitialAd();
    // The overlay takes the last 5 of the 60 seconds, so it is due at 55: hidden at 54.9 and
    // visible at 55.1.
    StepSeconds(54.9f);
    EXPECT_EQ(Alpha(overlay), 0);
    StepSeconds(0.2f);
    EXPECT_EQ(Alpha(overlay), 1);
    EXPECT_EQ(Seconds(overlay), "5");
    // Now at 57.6, with 2.4 seconds left. The slider holds the fraction while the text shows a
    // whole number: 4.9 read as 5, and 2.4 reads as 2.
    StepSeconds(2.5f);
    EXPECT_EQ(Seconds(overlay), "2");
    EXPECT_NEAR(overlay.Find("Slider")->GetComponent<Engine::Slider>()->Value(), 2.4f, 0.05f);
    // Back to the edge of the 60 seconds: 59.9 here and 60.1 after the next step, so the overlay
    // is part of the countdown and does not lengthen it.
    StepSeconds(2.3f);
    EXPECT_EQ(adapter->InterstitialShows, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(adapter->InterstitialShows, 1);
    EXPECT_EQ(Alpha(overlay), 0);
}

TEST_F(InterstitialLoopTest, PlayingAgainRestartsTheCycle) {
    adapter->PlayInterstitialAd();
    StepSeconds(30);
    adapter->PlayInterstitialAd();
    EXPECT_EQ(Logs.Take("SDKDebug: StopInterstitialAd"), 1);
    // 61 seconds after the first call but 31 after the second: the first cycle would have shown
    // its ad by now.
    StepSeconds(31);
    EXPECT_EQ(adapter->InterstitialShows, 0);
    StepSeconds(30);
    EXPECT_EQ(adapter->InterstitialShows, 1);
}

TEST_F(InterstitialLoopTest, StoppingDuringTheOverlayHidesItAtOnceAndShowsNothing) {
    const Engine::SceneObject& overlay = AddOverlay();
    adapter->PlayInterstitialAd();
    // Two seconds into the overlay, which began at 55.
    StepSeconds(57);
    ASSERT_EQ(Alpha(overlay), 1);
    adapter->StopInterstitialAd();
    // Read without a step in between, so the stop itself must hide the overlay.
    EXPECT_EQ(Alpha(overlay), 0);
    EXPECT_FALSE(adapter->IsInterstitialLoopRunning());
    EXPECT_EQ(Logs.Take("SDKDebug: StopInterstitialAd"), 1);
    // Well past the moment at which the stopped cycle would have ended.
    StepSeconds(60);
    EXPECT_EQ(adapter->InterstitialShows, 0);
}

}  // namespace
}  // namespace Testing
