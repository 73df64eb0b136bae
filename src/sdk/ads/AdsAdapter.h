/// The part of the ads that does not depend on the ad network: the observable load states that the game watches,
/// the load slot of each kind once the ads SDK is ready, the app-open ad at launch and on return to the
/// foreground, and the timed interstitial loop. A concrete adapter supplies the load, show and destroy operations
/// and reports each outcome to the slots and states here. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/async/Scope.h"
#include "sdk/ads/AdsLoadHandler.h"
#include "sdk/ads/IAdsAdapter.h"

namespace SDK {

class AdsAdapter : public IAdsAdapter {
public:
    /// Copies the banner's initial visibility from the settings.
    AdsAdapter();
    ~AdsAdapter() override;
    AdsAdapter(const AdsAdapter&) = delete;
    AdsAdapter& operator=(const AdsAdapter&) = delete;

    BindableProperty<bool>& OnAppLoaded() override { return _onAppLoaded; }
    IReadonlyBindableProperty<AdLoadState>& OnLoadAppOpenAd() override { return _onLoadAppOpenAd; }
    IReadonlyBindableProperty<float>& OnLoadBannerView() override { return _onLoadBannerView; }
    IReadonlyBindableProperty<bool>& OnLoadInterstitialAd() override { return _onLoadInterstitialAd; }
    IReadonlyBindableProperty<bool>& OnLoadRewardedAd() override { return _onLoadRewardedAd; }

    /// Each cycle waits the settings' loop countdown (the last seconds under the countdown overlay, when the
    /// loaded scenes hold one), then shows an interstitial. The concrete adapter starts the next cycle when that
    /// interstitial closes or fails.
    void PlayInterstitialAd() override;
    void StopInterstitialAd() override;

protected:
    bool Initialized() const { return _initialized; }
    /// The concrete adapter sets it when the ads SDK reports that it is ready. The first change to true starts
    /// the launch's app-open ad, makes the banner, interstitial and rewarded slots and follows the app's moves
    /// to the foreground; anything else is ignored.
    void SetInitialized(bool initialized);

    virtual void LoadAppOpenAd() = 0;
    virtual void DestroyAppOpenAd() = 0;
    virtual void LoadBannerView() = 0;
    virtual void DestroyBannerView() = 0;
    virtual void LoadInterstitialAd() = 0;
    virtual void DestroyInterstitialAd() = 0;
    virtual void LoadRewardedAd() = 0;
    virtual void DestroyRewardedAd() = 0;

    /// The kind's slot; null until it is made (the app-open slot only once the launch's ad is done with).
    AdsLoadHandler* Slot(AdFormat format) const;
    /// Between `PlayInterstitialAd` and `StopInterstitialAd`.
    bool IsInterstitialLoopRunning() const { return _isInterstitialLoopRunning; }
    /// Where the adapter's waits run; it ends with the adapter.
    Engine::Scope& Work() { return _work; }

    BindableProperty<AdLoadState> _onLoadAppOpenAd{AdLoadState::None};
    BindableProperty<float> _onLoadBannerView{0.0f};
    BindableProperty<bool> _onLoadInterstitialAd{false};
    BindableProperty<bool> _onLoadRewardedAd{false};
    /// The banner is wanted on screen.
    bool _bannerViewVisible;
    /// The placement of the latest rewarded show, for its analytics.
    std::string _rewardedAdPlacement;

private:
    Engine::Task<> LaunchAppOpenAd();
    Engine::Task<> RunInterstitialCycle();
    void OnAppStateChanged(AppState state);

    bool _initialized = false;
    BindableProperty<bool> _onAppLoaded{false};
    std::unique_ptr<AdsLoadHandler> _appOpenHandler;
    std::unique_ptr<AdsLoadHandler> _bannerHandler;
    std::unique_ptr<AdsLoadHandler> _interstitialHandler;
    std::unique_ptr<AdsLoadHandler> _rewardedHandler;
    Engine::TaskHandle _interstitialCycle;
    bool _isInterstitialLoopRunning = false;
    /// Last, so that it ends first: the work in it refers to everything above.
    Engine::Scope _work;
};

}  // namespace SDK
