/*
 * Forwards the game's calls to the ads adapter or to the static analytics helpers. The adapter and
 * the reward value live in one state object held by the engine's services, not in statics of this
 * class. Show calls without an adapter are dropped, while requests for an observable value throw,
 * since they must return a reference to something that exists.
 */
#include "sdk/SDKManager.h"

#include <fmt/format.h>

#include "engine/base/Error.h"
#include "engine/base/Service.h"
#include "engine/base/Time.h"
#include "sdk/ads/OverseasAdsAdapter.h"
#include "sdk/analytics/AnalyticsUtils.h"
#include "sdk/analytics/AppTrackEventUtils.h"
#include "sdk/analytics/TrackUtils.h"
#include "sdk/base/SDKDebug.h"

namespace SDK {

namespace {

/// What the facade holds for the launch.
struct FacadeState {
    std::shared_ptr<IAdsAdapter> Adapter;
    BindableProperty<int> OnVrexRewarded{0};
};

FacadeState& State() {
    return Engine::Service<FacadeState>();
}

// Shared by the getters of the ad values. It turns a call made too early into an error that names
// the missing step, instead of a null dereference.
IAdsAdapter& RequiredAdapter() {
    if (IAdsAdapter* adapter = SDKManager::AdsAdapter()) return *adapter;
    throw Engine::Error("the ads are not set up yet: SDKManager::Initialize has not run");
}

}  // namespace

void SDKManager::Initialize() {
    SDKDebug::Log(fmt::format("{0} {1} {2}", "SDKManager", "Initialize", Engine::Time::Real()));
    AnalyticsUtils::Initialize();
    // The adapter is put in place before its own start, so whatever that start sets off can
    // already reach it through the facade. Analytics come up first, ahead of any ad event.
    auto adapter = std::make_shared<OverseasAdsAdapter>();
    SetAdsAdapter(adapter);
    adapter->Initialize();
}

IAdsAdapter* SDKManager::AdsAdapter() {
    // Looks for the state without going through `State()`, so a query before the start or after
    // the launch's end gives null and callers can test for it.
    FacadeState* state = Engine::FindService<FacadeState>();
    return state ? state->Adapter.get() : nullptr;
}

void SDKManager::SetAdsAdapter(std::shared_ptr<IAdsAdapter> adapter) {
    State().Adapter = std::move(adapter);
}

IReadonlyBindableProperty<bool>& SDKManager::OnLoadRewardedAd() {
    return RequiredAdapter().OnLoadRewardedAd();
}

IReadonlyBindableProperty<float>& SDKManager::OnLoadBannerView() {
    return RequiredAdapter().OnLoadBannerView();
}

BindableProperty<bool>& SDKManager::OnAppLoaded() {
    return RequiredAdapter().OnAppLoaded();
}

IReadonlyBindableProperty<AdLoadState>& SDKManager::OnLoadAppOpenAd() {
    return RequiredAdapter().OnLoadAppOpenAd();
}

IReadonlyBindableProperty<bool>& SDKManager::OnLoadInterstitialAd() {
    return RequiredAdapter().OnLoadInterstitialAd();
}

void SDKManager::ShowRewardedAd(std::string adPlacement, std::function<void()> onRewarded,
                                std::function<void()> onFailed) {
    // Without an adapter neither callback runs, so a caller must not wait for one of them to go
    // on.
    if (IAdsAdapter* adapter = AdsAdapter()) {
        adapter->ShowRewardedAd(std::move(adPlacement), std::move(onRewarded), std::move(onFailed));
    }
}

void SDKManager::ShowInterstitialAd() {
    if (IAdsAdapter* adapter = AdsAdapter()) adapter->ShowInterstitialAd();
}

void SDKManager::ShowAppOpenAd() {
    if (IAdsAdapter* adapter = AdsAdapter()) adapter->ShowAppOpenAd();
}

void SDKManager::ShowBannerView(bool visible) {
    if (IAdsAdapter* adapter = AdsAdapter()) adapter->ShowBannerView(visible);
}

void SDKManager::PlayInterstitialAd() {
    if (IAdsAdapter* adapter = AdsAdapter()) adapter->PlayInterstitialAd();
}

void SDKManager::StopInterstitialAd() {
    if (IAdsAdapter* adapter = AdsAdapter()) adapter->StopInterstitialAd();
}

void SDKManager::NewDesignEvent(std::string_view eventName) {
    AnalyticsUtils::NewDesignEvent(eventName);
}

void SDKManager::NewProgressionEvent(int level, ProgressionStatus status) {
    AnalyticsUtils::NewProgressionEvent(level, status);
}

void SDKManager::NewProgressionEvent(int level, std::string_view stage, ProgressionStatus status) {
    AnalyticsUtils::NewProgressionEvent(level, stage, status);
}

// The text end of `TrackGameLevel`. For a numeric level the view points into a temporary string,
// so it is valid only during this call.
void SDKManager::TrackLevel(std::string_view level, LevelStatus status) {
    TrackUtils::TrackGameLevel(level, status);
}

void SDKManager::TrackEvent(AppTrackEventName eventName) {
    AppTrackEventUtils::TrackEvent(eventName);
}

BindableProperty<int>& SDKManager::OnVrexRewarded() {
    return State().OnVrexRewarded;
}

// Example: with 5 held, a second claim of 5 first sets 0 silently, and the write of 5 is then a
// change that listeners hear once. A claim of 0 while 0 is held, as at the start, goes through 1
// instead, because 0 would again be no change.
void SDKManager::ClaimVrexReward(int amount) {
    BindableProperty<int>& reward = OnVrexRewarded();
    // A write of the value held is no change, yet every claim must reach the listeners.
    if (reward.Value() == amount) reward.SetValueWithoutEvent(amount == 0 ? 1 : 0);
    reward.SetValue(amount);
}

}  // namespace SDK
