/*
 * Drives the desktop's house ads from launch to close through SDKManager, with simulated frames
 * and touches. A test picks the ad settings, restarts the program with them if the shipped ones
 * won't do, steps until an ad reports itself loaded, shows it and taps on it. Results are read
 * from three places: the load values that SDKManager publishes, the card or banner found in the
 * scene, and the captured log. Settings are read at launch, so they have to be in place before the
 * restart.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "desktop/sdk/HouseAdBanner.h"
#include "desktop/sdk/HouseAdCard.h"
#include "engine/base/Files.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "sdk/SDKManager.h"
#include "sdk/SdkTest.h"

namespace Testing {
namespace {

using Desktop::HouseAdBanner;
using Desktop::HouseAdCard;
using Engine::Vec2;
using SDK::SDKManager;

/// The desktop program's SDK layer, started by its start hooks over the desktop's stand-ins.
class HouseAdsTest : public SdkTest {
protected:
    /// Launches again with these settings laid over the configuration assets, as `--settings` does.
    void LaunchWith(Engine::Json settings) {
        // The new settings replace the whole of the earlier ones, and they must be stored before
        // Restart, which launches with what it finds here.
        Folders.Settings = std::move(settings);
        Restart();
    }

    /// The documented settings that turn every kind of ad on.
    static Engine::Json AllAds() {
        // The tests read the documentation's own file, so an example there that stops parsing or
        // stops turning the ads on fails here.
        return Engine::Json::parse(Engine::Files::Read(Engine::Path(SALON_SOURCE_DIR) / "docs" / "all-ads.json"));
    }

    // Looks the card up afresh at each call, so a test sees at once that a card has gone. The
    // result is empty when no card is up, and has to be checked before it is followed.
    static Engine::Ref<HouseAdCard> Card() { return Engine::Service<Engine::World>().FindComponent<HouseAdCard>(); }
    static Engine::Ref<HouseAdBanner> Banner() {
        return Engine::Service<Engine::World>().FindComponent<HouseAdBanner>();
    }
    static std::string CardStatus() {
        // Needs a card on the screen: neither the card nor the path to its label is checked here.
        return Card()->GetObject().Find("Shade/Card/Status")->GetComponent<Engine::Label>()->Text();
    }

    /// A finger down and up at a point of the 720 × 1280 screen.
    void Tap(Vec2 at) {
        // Down and up are injected in separate frames, so the press is seen before the release.
        // One tap therefore also moves every countdown on by two frames.
        Engine::Input& fingers = Engine::Service<Engine::Input>();
        fingers.InjectTouchDown(0, at);
        Step();
        fingers.InjectTouchUp(0, at);
        Step();
    }
    /// The centre of the rewarded card's close button.
    static Vec2 CloseButton() {
        // The cast is to a reference, so a transform of another kind throws instead of giving a
        // null. The world rectangle can be tapped directly because both use the units of the 720 ×
        // 1280 screen.
        return dynamic_cast<Engine::RectTransform&>(Card()->GetObject().Find("Shade/Card/Close")->GetTransform())
            .WorldRect()
            .Center();
    }

    /// A button of the game's, over the whole screen, below every ad.
    int& GameButton() {
        // Returns a reference to the fixture's counter, not a copy: a test that binds it with
        // `const int&` sees later taps without asking again.
        auto& root = Engine::SceneObject::Create<Engine::RectTransform>("Game");
        root.AddComponent<Engine::Canvas>();
        root.AddComponent<Engine::CanvasScaler>();
        auto& button = Engine::SceneObject::Create<Engine::RectTransform>("Button", &root);
        auto& rect = dynamic_cast<Engine::RectTransform&>(button.GetTransform());
        // Anchors at opposite corners with zero offsets stretch the button over its whole parent,
        // so a touch that an ad lets through lands on it wherever it falls.
        rect.SetAnchors(Vec2(0), Vec2(1));
        rect.SetOffsetMin(Vec2(0));
        rect.SetOffsetMax(Vec2(0));
        button.AddComponent<Engine::Graphic>();
        button.AddComponent<Engine::Button>().OnClick.Connect([this] { ++gameTaps; });
        return gameTaps;
    }

    // Counts the clicks that reach the game's button, and so the touches that no ad has taken.
    int gameTaps = 0;
};

// A minute passes with the shipped settings, long enough for the launch to give up on its app-open
// ad and for any retry of the other kinds to show in the log.
TEST_F(HouseAdsTest, WithTheShippedSettingsOnlyRewardedAdsFillAndNothingInterruptsThePlayer) {
    EXPECT_TRUE(StepUntil([] { return SDKManager::OnLoadRewardedAd().Value(); }, 1));
    StepSeconds(60);
    EXPECT_FALSE(Card());
    EXPECT_FALSE(Banner());
    EXPECT_FALSE(SDKManager::OnLoadInterstitialAd().Value());
    EXPECT_EQ(SDKManager::OnLoadBannerView().Value(), 0.0f);
    EXPECT_EQ(Logs.Take("SDKDebug: AppOpen Launch Timeout"), 1);
    // One request a kind, unanswered and never retried.
    EXPECT_EQ(Logs.Take("<color=green>LoadBannerView</color>"), 1);
    EXPECT_EQ(Logs.Take("<color=green>LoadInterstitialAd</color>"), 1);
    EXPECT_EQ(Logs.Take("OnFailed"), 0);
    EXPECT_EQ(Logs.Take("<color=green>LoadAppOpenAd</color>"), 0) << "the launch ad is asked for outside the slots";
}

TEST_F(HouseAdsTest, ARewardedCardCountsDownThenPaysOnceAndItsButtonClosesIt) {
    // The button is there before the card is shown, so a count of 0 means that the card took the
    // touches, not that nothing lay beneath.
    const int& taps = GameButton();
    ASSERT_TRUE(StepUntil([] { return SDKManager::OnLoadRewardedAd().Value(); }, 1));
    int rewards = 0;
    // The load value has to be true before this call. The callback is the payment, so counting its
    // runs shows a double payment as well as a missing one.
    SDKManager::ShowRewardedAd("AddGold", [&] { ++rewards; });
    ASSERT_TRUE(StepUntil([] { return bool(Card()); }, 0.1f));
    EXPECT_EQ(Card()->GetKind(), HouseAdCard::Kind::Rewarded);
    EXPECT_EQ(CardStatus(), "Reward in 3");
    EXPECT_TRUE(Card()->GetObject().Find("Shade/Card/Header/Badge/Label")) << "marked as an ad";

    // The card takes the touches; the game beneath gets none.
    Tap(Vec2(360, 1200));
    // The middle of the screen lies on the card and the earlier point near its edge. Neither may
    // close a rewarded card, unlike the other kinds.
    Tap(Vec2(360, 640));
    EXPECT_EQ(taps, 0);
    ASSERT_TRUE(Card()) << "only its button closes a rewarded card";

    // The countdown shows whole seconds rounded up: of 3 seconds a little less than 1.5 are left,
    // which reads as 2. The frames spent on the two taps carry the second wait safely past the
    // end.
    StepSeconds(1.5f);
    EXPECT_EQ(CardStatus(), "Reward in 2");
    EXPECT_EQ(rewards, 0);
    StepSeconds(1.5f);
    EXPECT_EQ(CardStatus(), "Reward earned!");
    EXPECT_EQ(rewards, 1);

    // The reward was paid when the countdown ended, so this close must not pay a second time. That
    // is why the count is read again after the next ad has loaded.
    Tap(CloseButton());
    EXPECT_FALSE(Card());
    // The value has to be seen going false before it is awaited as true. Without the first wait,
    // the second could be met by the ad that was just used.
    EXPECT_TRUE(StepUntil([] { return !SDKManager::OnLoadRewardedAd().Value(); }, 0.1f)) << "the next one loads";
    EXPECT_TRUE(StepUntil([] { return SDKManager::OnLoadRewardedAd().Value(); }, 1));
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(taps, 0);
    Tap(Vec2(360, 640));
    EXPECT_EQ(taps, 1) << "the game has its screen back";
}

TEST_F(HouseAdsTest, ClosingARewardedCardEarlyPaysNothing) {
    ASSERT_TRUE(StepUntil([] { return SDKManager::OnLoadRewardedAd().Value(); }, 1));
    int rewards = 0;
    SDKManager::ShowRewardedAd("Skip", [&] { ++rewards; });
    ASSERT_TRUE(StepUntil([] { return bool(Card()); }, 0.1f));
    // Two of the three seconds have run, so the reward is still one second away when the card
    // closes. The five seconds that follow would reveal a countdown that went on without its card.
    StepSeconds(2);
    Tap(CloseButton());
    EXPECT_FALSE(Card());
    StepSeconds(5);
    EXPECT_EQ(rewards, 0);
}

TEST_F(HouseAdsTest, WithEveryKindOnTheLaunchCardAndInterstitialCloseAtOneTapAndLoadAgain) {
    LaunchWith(AllAds());
    // Nothing in the test asks for this card: the launch itself shows it once its ad has loaded.
    ASSERT_TRUE(StepUntil([] { return bool(Card()); }, 2)) << "the launch's app-open ad";
    EXPECT_EQ(Card()->GetKind(), HouseAdCard::Kind::AppOpen);
    EXPECT_EQ(CardStatus(), "Tap anywhere to close");
    // A point far from the middle, because this kind closes wherever it is touched.
    Tap(Vec2(600, 100));
    EXPECT_FALSE(Card());
    // From its first close on, the app-open ad has its slot, which loads it again.
    const auto appOpenIs = [](SDK::AdLoadState state) {
        // Builds a condition for StepUntil. The state is captured by value, since the outer call
        // has returned long before the condition is run.
        return [state] { return SDKManager::OnLoadAppOpenAd().Value() == state; };
    };
    // Closed is awaited before Loaded, so that the state from before the close can't pass for the
    // new load.
    EXPECT_TRUE(StepUntil(appOpenIs(SDK::AdLoadState::Closed), 0.1f));
    EXPECT_TRUE(StepUntil(appOpenIs(SDK::AdLoadState::Loaded), 1));

    ASSERT_TRUE(StepUntil([] { return SDKManager::OnLoadInterstitialAd().Value(); }, 1));
    SDKManager::ShowInterstitialAd();
    ASSERT_TRUE(StepUntil([] { return bool(Card()); }, 0.1f));
    EXPECT_EQ(Card()->GetKind(), HouseAdCard::Kind::Interstitial);
    // Closes the interstitial. The next card comes without a call from the test, and its kind is
    // checked to tell it from the one just closed.
    Tap(Vec2(100, 1200));
    // The app-open ad follows the interstitial's close.
    ASSERT_TRUE(StepUntil([] { return bool(Card()); }, 0.1f));
    EXPECT_EQ(Card()->GetKind(), HouseAdCard::Kind::AppOpen);
    Tap(Vec2(360, 640));
    EXPECT_FALSE(Card());
    EXPECT_TRUE(StepUntil([] { return SDKManager::OnLoadInterstitialAd().Value(); }, 1)) << "loaded again";
    EXPECT_EQ(Logs.Take("OnFailed"), 0);
}

TEST_F(HouseAdsTest, TheBannerIsAStripAtTheBottomOfTheHeightThatItReports) {
    // Only the banner is set to fill here, so no card can come up and take the taps meant for the
    // strip and the game.
    LaunchWith({{"DesktopAds", {{"Banner", {{"Answer", "Fill"}}}}}});
    ASSERT_TRUE(StepUntil([] { return SDKManager::OnLoadBannerView().Value() > 0; }, 2));
    // The height is reported as a fraction of the screen: 80 of 1280 units is 0.0625.
    EXPECT_FLOAT_EQ(SDKManager::OnLoadBannerView().Value(), 0.0625f);
    ASSERT_TRUE(Banner());
    EXPECT_TRUE(Banner()->IsShown());
    EXPECT_FALSE(Banner()->IsAtTop());
    EXPECT_EQ(Banner()->Height(), 80);
    const auto strip =
        dynamic_cast<Engine::RectTransform&>(Banner()->GetObject().Find("Strip")->GetTransform()).WorldRect();
    // The y axis starts at the bottom, so a strip with its lower edge at 0 is at the foot of the
    // screen.
    EXPECT_EQ(strip, (Engine::Rect{0, 0, 720, 80}));

    const int& taps = GameButton();
    // Height 40 is the middle of the strip, which ends at 80. The later tap at 120 is above it and
    // goes to the game.
    Tap(Vec2(360, 40));
    EXPECT_EQ(taps, 0) << "the strip takes the touches on it";
    // The click is reported by way of the Java side, so its line can be counted only after that
    // work is done.
    WaitForJava();
    EXPECT_EQ(Logs.Take("SDKDebug: Banner AdListener onAdClick"), 1);
    Tap(Vec2(360, 120));
    EXPECT_EQ(taps, 1);

    SDKManager::ShowBannerView(false);
    // Hiding takes effect over the next frames. The banner's component stays in the scene and
    // merely stops being shown, so it can still be asked.
    Step(2);
    EXPECT_FALSE(Banner()->IsShown());
}

TEST_F(HouseAdsTest, EachAnswerOfTheSettingsLeadsToItsOutcome) {
    // One row of the table: the setting for a single kind of ad, and what has to be seen four
    // seconds after a launch with it.
    struct Case {
        const char* kind;
        const char* answer;
        float delay;
        /// Requests made within the first 4 seconds, and whether an ad is loaded by then.
        int requests;
        bool isLoaded;
        /// Each answer that has come by then leaves an error line.
        const char* errorLine;
        int errors;
    };
    // NoFill answers after its delay, so the retry's answer is still out at 4 seconds: two
    // requests, one error. Fail refuses at the request itself, so both requests leave an error. A
    // Fill with a delay of 5 is simply not there yet, and Never leaves its one request open
    // without a retry.
    for (const Case& c : {
             Case{"Rewarded", "Fill", 0.5f, 1, true, nullptr, 0},
             Case{"Rewarded", "Fill", 5, 1, false, nullptr, 0},
             Case{"Rewarded", "NoFill", 0.5f, 2, false, "RewardedAdListener onError\nErrorResult:\nCode:\n204", 1},
             Case{"Rewarded", "Fail", 0.5f, 2, false, "LoadRewardedAd: the desktop's ads refuse Rewarded", 2},
             Case{"Rewarded", "Never", 0.5f, 1, false, nullptr, 0},
             Case{"Interstitial", "Fill", 0.5f, 1, true, nullptr, 0},
             Case{"Interstitial", "NoFill", 0.5f, 2, false, "InterstitialAdListener onError", 1},
             Case{"Interstitial", "Fail", 0.5f, 2, false, "LoadInterstitialAd: the desktop's ads refuse", 2},
             Case{"Banner", "Fill", 0.5f, 1, true, nullptr, 0},
             Case{"Banner", "NoFill", 0.5f, 2, false, "TemplateAdListener onError", 1},
             Case{"Banner", "Fail", 0.5f, 2, false, "LoadBannerView: the desktop's ads refuse", 2},
         }) {
        // Names the row in any failure, since all rows share the same checks.
        SCOPED_TRACE(fmt::format("{}: {} after {}", c.kind, c.answer, c.delay));
        // Each row starts from a new launch, so its requests and its load state are its own.
        LaunchWith({{"DesktopAds", {{c.kind, {{"Answer", c.answer}, {"Delay", c.delay}}}}}});
        StepSeconds(4);
        const std::string kind = c.kind;
        // The banner's loader breaks the pattern: "Rewarded" gives "LoadRewardedAd", but "Banner"
        // gives "LoadBannerView".
        const std::string loader = kind == "Banner" ? "LoadBannerView" : "Load" + kind + "Ad";
        EXPECT_EQ(Logs.Take("<color=green>" + loader + "</color>"), c.requests);
        const bool isLoaded = kind == "Rewarded"       ? SDKManager::OnLoadRewardedAd().Value()
                              : kind == "Interstitial" ? SDKManager::OnLoadInterstitialAd().Value()
                                                       : SDKManager::OnLoadBannerView().Value() > 0;
        EXPECT_EQ(isLoaded, c.isLoaded);
        // Rows without an error have a null line, which must not be handed to Take.
        if (c.errorLine) EXPECT_EQ(Logs.Take(c.errorLine), c.errors);
        Logs.Take("SDKDebug: ");
    }
}

TEST_F(HouseAdsTest, QuittingWithACardUpAndAnswersInFlightIsClean) {
    LaunchWith(AllAds());
    ASSERT_TRUE(StepUntil([] { return bool(Card()); }, 2));
    // Closes the launch's app-open card first, so that the card awaited below is the rewarded one.
    Tap(Vec2(360, 640));
    ASSERT_TRUE(StepUntil([] { return SDKManager::OnLoadRewardedAd().Value(); }, 1));
    int rewards = 0;
    SDKManager::ShowRewardedAd("AddGold", [&] { ++rewards; });
    ASSERT_TRUE(StepUntil([] { return bool(Card()); }, 0.1f));
    // Stops just short of the three-second countdown, so the reward is about to fall due when the
    // program quits.
    StepSeconds(2.99f);
    SDKManager::ShowInterstitialAd();
    Quit();
    // A second launch runs well past the moment at which the reward would have come. A callback
    // that outlived the first launch would raise the count here.
    LaunchWith(AllAds());
    StepSeconds(5);
    EXPECT_EQ(rewards, 0);
    Logs.Take("SDKDebug: ");
}

}  // namespace
}  // namespace Testing
