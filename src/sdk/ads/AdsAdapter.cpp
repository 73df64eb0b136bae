/*
 * Runs the network-independent side of the ads as coroutines in one scope. When the ads SDK is
 * ready, the launch's app-open ad gets a coroutine of its own, while the banner, interstitial and
 * rewarded slots are made at once. The app-open slot follows only after that first ad has failed
 * or closed. The interstitial loop is a chain of single cycles, each ending with a show; the load
 * states are shared with the concrete adapter, which reports outcomes through them.
 */
#include "sdk/ads/AdsAdapter.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/async/Wait.h"
#include "engine/base/Service.h"
#include "engine/base/Time.h"
#include "engine/scene/World.h"
#include "sdk/ads/AdsCountDown.h"
#include "sdk/base/AppStateEventNotifier.h"
#include "sdk/base/SDKDebug.h"
#include "sdk/base/SDKSettings.h"
#include "sdk/base/SdkText.h"

namespace SDK {

namespace {

/// Leaves the loop's line when a cycle ends before its interstitial, cancelled or failed.
class CycleEndLog {
public:
    CycleEndLog() = default;
    CycleEndLog(const CycleEndLog&) = delete;
    CycleEndLog& operator=(const CycleEndLog&) = delete;
    // Works from the destructor because a cancelled coroutine runs none of the code after its
    // wait; only its locals are still destroyed.
    ~CycleEndLog() {
        if (!_isDone) SDKDebug::Log("StopInterstitialAd");
    }
    void Done() { _isDone = true; }

private:
    bool _isDone = false;
};

}  // namespace

AdsAdapter::AdsAdapter() : _bannerViewVisible(SDKSettings::Instance().BannerViewVisible()) {}

AdsAdapter::~AdsAdapter() = default;

void AdsAdapter::SetInitialized(bool initialized) {
    // Readiness goes one way: a later false changes nothing, and a repeated true makes no second
    // set of slots or listeners.
    if (!initialized || _initialized) return;
    _work.Run(LaunchAppOpenAd());
    _bannerHandler = std::make_unique<AdsLoadHandler>(
        "LoadBannerView", [this] { LoadBannerView(); }, _work);
    _interstitialHandler = std::make_unique<AdsLoadHandler>(
        "LoadInterstitialAd", [this] { LoadInterstitialAd(); }, _work);
    _rewardedHandler = std::make_unique<AdsLoadHandler>(
        "LoadRewardedAd", [this] { LoadRewardedAd(); }, _work);
    // The client belongs to the launch; the scope's token keeps a call from reaching an adapter that is gone.
    AppStateEventNotifier::AddAppStateChanged(_work.Bind([this](AppState state) { OnAppStateChanged(state); }));
    _initialized = true;
    SDKDebug::Log(fmt::format("{0} {1} {2}", "AdsAdapter", "Initialize", ToText(true)));
}

AdsLoadHandler* AdsAdapter::Slot(AdFormat format) const {
    switch (format) {
        case AdFormat::AppOpen:
            return _appOpenHandler.get();
        case AdFormat::Banner:
            return _bannerHandler.get();
        case AdFormat::Interstitial:
            return _interstitialHandler.get();
        case AdFormat::Rewarded:
            return _rewardedHandler.get();
        case AdFormat::Native:
            break;
    }
    // Reached for native ads, which have no slot. Slots not made yet give null as well, so callers
    // must check the result.
    return nullptr;
}

Engine::Task<> AdsAdapter::LaunchAppOpenAd() {
    const SDKSettings& settings = SDKSettings::Instance();
    if (settings.AppOpenLaunch()) {
        const int countdown = settings.AppOpenLaunchCountdown();
        const double timeout = Engine::Time::Now() + countdown;
        bool hasWaitedAfterFailure = false;
        // Asks for an ad until one is loaded or the time is up. Example with a countdown of 5 s
        // and a retry delay of 2 s: a failure at 1 s waits min(2, 4) = 2 s and loads again at 3 s;
        // a failure at 4 s waits only the 1 s left, and then the timeout ends the loop.
        while (_onLoadAppOpenAd.Value() != AdLoadState::Loaded) {
            if (Engine::Time::Now() >= timeout) {
                SDKDebug::LogWarning(
                    fmt::format("AppOpen Launch Timeout: {0}", fmt::format("no app-open ad within {} s", countdown)));
                break;
            }
            const AdLoadState state = _onLoadAppOpenAd.Value();
            if (state == AdLoadState::Failed && !hasWaitedAfterFailure) {
                // A load refused as it is made fails at once: asking every frame would only fill the log.
                hasWaitedAfterFailure = true;
                const double left = std::max(0.0, timeout - Engine::Time::Now());
                // In the scaled time that the timeout counts too.
                co_await Engine::Delay(static_cast<float>(std::min<double>(settings.RetryDelay(), left)));
                continue;
            }
            // Cleared before the new request, so that a failure of this one is waited out too.
            hasWaitedAfterFailure = false;
            // A load under way is left alone; asking again each frame would start it over and
            // over.
            if (state != AdLoadState::Loading) LoadAppOpenAd();
            co_await Engine::NextFrame();
        }
        // Tested again because the loop also ends by timeout.
        if (_onLoadAppOpenAd.Value() == AdLoadState::Loaded) {
            const bool mayShowBefore = SDKSettings::Instance().AppOpenBefore();
            // Unless the settings allow the ad earlier, it waits for the game to set
            // `OnAppLoaded`. The launch timeout no longer applies to this wait.
            co_await Engine::Until([this, mayShowBefore] { return mayShowBefore || _onAppLoaded.Value(); });
            ShowAppOpenAd();
        }
    }
    // From the first ad's end on, the app-open ad is loaded again like every other kind.
    co_await Engine::Until([this] {
        // Loaded does not count as an end: an ad that arrives after the timeout stays available
        // until it has been shown and closed.
        const AdLoadState state = _onLoadAppOpenAd.Value();
        return state == AdLoadState::Failed || state == AdLoadState::Closed;
    });
    _appOpenHandler = std::make_unique<AdsLoadHandler>(
        "LoadAppOpenAd", [this] { LoadAppOpenAd(); }, _work);
}

void AdsAdapter::OnAppStateChanged(AppState state) {
    SDKDebug::Log(fmt::format("{0} {1}", "OnAppStateChanged", ToText(state)));
    if (state == AppState::Foreground && SDKSettings::Instance().AppOpenResume()) ShowAppOpenAd();
}

void AdsAdapter::PlayInterstitialAd() {
    SDKDebug::Log("PlayInterstitialAd");
    // Drops a pending cycle first, so a second call starts the countdown afresh instead of leaving
    // two cycles to show an ad each.
    _interstitialCycle.Cancel();
    _isInterstitialLoopRunning = true;
    _interstitialCycle = _work.Run(RunInterstitialCycle());
}

void AdsAdapter::StopInterstitialAd() {
    _interstitialCycle.Cancel();
    // Needed besides the cancel: while an interstitial is on screen its cycle is already over, and
    // only this flag tells the concrete adapter that the loop has stopped.
    _isInterstitialLoopRunning = false;
}

Engine::Task<> AdsAdapter::RunInterstitialCycle() {
    // Declared outside the try block, so after a failure the reason is logged first and the stop
    // line second.
    CycleEndLog endLog;
    try {
        const int countdown = SDKSettings::Instance().InterstitialLoopCountdown();
        const Engine::Ref<AdsCountDown> overlay = Engine::Service<Engine::World>().FindComponent<AdsCountDown>();
        // The overlay's time is taken out of the wait: a countdown of 60 with an overlay of 5
        // waits 55, then plays 5. This wait runs in scaled time, the overlay in unscaled time.
        co_await Engine::Delay(static_cast<float>(countdown) - (overlay ? overlay->Duration() : 0.0f));
        if (overlay) co_await overlay->Play();
        ShowInterstitialAd();
        endLog.Done();
    } catch (const std::exception& failure) {
        // The loop's line says that it stopped; the reason gets a line of its own.
        SDKDebug::Log(fmt::format("the interstitial cycle failed: {}", failure.what()));
    }
}

}  // namespace SDK
