/// The one way from the rest of the game to the SDK layer: the ads (show calls and observable ad states), the
/// analytics events, level tracking, and the value that carries the ad icon's reward. Its start hook brings the
/// layer up before the first scene loads; everything lasts until the launch ends. Main thread only.
#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>

#include "sdk/ads/IAdsAdapter.h"
#include "sdk/analytics/AnalyticsEnums.h"
#include "sdk/analytics/AppTrackEvent.h"

namespace SDK {

class SDKManager {
public:
    /// The start hook: starts analytics, then makes the ads adapter and starts the ads SDK.
    static void Initialize();

    /// Null before `Initialize`, and once the launch has ended.
    static IAdsAdapter* AdsAdapter();
    /// For tests and other platforms: the adapter that the facade forwards to from now on, in place of any other.
    static void SetAdsAdapter(std::shared_ptr<IAdsAdapter> adapter);

    // The adapter's values. They need the adapter: only ask for them once the first scene has loaded.
    static IReadonlyBindableProperty<bool>& OnLoadRewardedAd();
    static IReadonlyBindableProperty<float>& OnLoadBannerView();
    static BindableProperty<bool>& OnAppLoaded();
    static IReadonlyBindableProperty<AdLoadState>& OnLoadAppOpenAd();
    static IReadonlyBindableProperty<bool>& OnLoadInterstitialAd();

    // These do nothing while there is no adapter.
    static void ShowRewardedAd(std::string adPlacement, std::function<void()> onRewarded,
                               std::function<void()> onFailed = nullptr);
    static void ShowInterstitialAd();
    static void ShowAppOpenAd();
    static void ShowBannerView(bool visible);
    static void PlayInterstitialAd();
    static void StopInterstitialAd();

    static void NewDesignEvent(std::string_view eventName);
    static void NewProgressionEvent(int level, ProgressionStatus status);
    static void NewProgressionEvent(int level, std::string_view stage, ProgressionStatus status);
    /// The level as a number, sent as decimal text, or as text already.
    template <class Level>
        requires std::integral<Level> || std::convertible_to<Level, std::string_view>
    static void TrackGameLevel(const Level& level, LevelStatus status) {
        if constexpr (std::integral<Level>) {
            TrackLevel(std::to_string(level), status);
        } else {
            TrackLevel(std::string_view(level), status);
        }
    }

    /// Rule-based event tracking.
    static void TrackEvent(AppTrackEventName eventName);

    /// Carries each ad-icon claim to its listeners: the claimed amount. Made with the value 0.
    static BindableProperty<int>& OnVrexRewarded();
    /// Hands a claim to `OnVrexRewarded`'s listeners, also when it is the same amount as the claim before.
    static void ClaimVrexReward(int amount);

private:
    static void TrackLevel(std::string_view level, LevelStatus status);
};

}  // namespace SDK
