/// The ads as the SDK facade reaches them: observable load states and the show operations of each ad kind.
#pragma once

#include <functional>
#include <string>

#include "sdk/base/SdkEnums.h"
#include "sdk/reactive/BindableProperty.h"

namespace SDK {

class IAdsAdapter {
public:
    virtual ~IAdsAdapter() = default;

    /// Starts the ads SDK; loading begins once it reports that it is ready.
    virtual void Initialize() = 0;

    /// Whether the game has finished loading; the launch app-open ad may wait for it.
    virtual BindableProperty<bool>& OnAppLoaded() = 0;

    virtual IReadonlyBindableProperty<AdLoadState>& OnLoadAppOpenAd() = 0;
    virtual void ShowAppOpenAd() = 0;

    /// The height of the last banner shown, as a fraction of the activity content view's height.
    virtual IReadonlyBindableProperty<float>& OnLoadBannerView() = 0;
    virtual void ShowBannerView(bool visible) = 0;

    virtual IReadonlyBindableProperty<bool>& OnLoadInterstitialAd() = 0;
    virtual void ShowInterstitialAd() = 0;
    /// Starts, or starts again, the timed loop that shows an interstitial every cycle.
    virtual void PlayInterstitialAd() = 0;
    virtual void StopInterstitialAd() = 0;

    virtual IReadonlyBindableProperty<bool>& OnLoadRewardedAd() = 0;
    /// `onRewarded` runs at most once for this show, on the main thread, when the reward is earned; `onFailed`
    /// (which may be empty) when the show fails. Without a loaded ad neither runs. `adPlacement` names the show in
    /// analytics.
    virtual void ShowRewardedAd(std::string adPlacement, std::function<void()> onRewarded,
                                std::function<void()> onFailed) = 0;
};

}  // namespace SDK
