/// An ads adapter for tests, without an ad network.
#pragma once

#include <functional>
#include <string>

#include "sdk/ads/AdsAdapter.h"

namespace Testing {

/// Its loads are answered by the test, by hand; it counts what it is asked to do.
class ScriptedAdapter final : public SDK::AdsAdapter {
public:
    using AdsAdapter::IsInterstitialLoopRunning;
    using AdsAdapter::SetInitialized;
    using AdsAdapter::Slot;

    void Initialize() override {}
    void ShowAppOpenAd() override { ++AppOpenShows; }
    void ShowBannerView(bool) override {}
    void ShowInterstitialAd() override { ++InterstitialShows; }
    void ShowRewardedAd(std::string, std::function<void()>, std::function<void()>) override {}

    void SetAppOpenState(SDK::AdLoadState state) { _onLoadAppOpenAd.SetValue(state); }
    void SetBannerHeight(float fraction) { _onLoadBannerView.SetValue(fraction); }

    int AppOpenLoads = 0, BannerLoads = 0, InterstitialLoads = 0, RewardedLoads = 0;
    int AppOpenShows = 0, InterstitialShows = 0;

protected:
    void LoadAppOpenAd() override {
        ++AppOpenLoads;
        _onLoadAppOpenAd.SetValue(SDK::AdLoadState::Loading);
    }
    void DestroyAppOpenAd() override {}
    void LoadBannerView() override { ++BannerLoads; }
    void DestroyBannerView() override {}
    void LoadInterstitialAd() override { ++InterstitialLoads; }
    void DestroyInterstitialAd() override {}
    void LoadRewardedAd() override { ++RewardedLoads; }
    void DestroyRewardedAd() override {}
};

}  // namespace Testing
