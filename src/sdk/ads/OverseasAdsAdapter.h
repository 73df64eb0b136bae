/// The ads over the store's overseas ads SDK, reached through the engine's Java bridge: it starts the SDK, loads
/// app-open, banner (template), interstitial and rewarded ads, shows them, places the banner's view on the
/// activity's content view, publishes the banner's height, and reports revenue to tracking and ad events to
/// analytics.
///
/// The SDK talks back through proxies of the seven small classes below, on a thread of its own: each callback
/// writes its log line there and hands its action to the main thread, so that the slots, the observable values
/// and the game's callbacks change only there. Every show and every change of an Android view is posted to the
/// platform's UI thread. Actions that arrive after the adapter has gone do nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/async/Scope.h"
#include "engine/services/JavaValue.h"
#include "sdk/ads/AdsAdapter.h"

namespace SDK {

class OverseasAdsAdapter final : public AdsAdapter {
public:
    class InitCallback;
    class AppOpenAdListener;
    class TemplateAdListener;
    class InterstitialAdListener;
    class RewardedAdListener;
    class AdListener;
    class RewardCallback;

    /// Only the base: `Initialize` starts the SDK.
    OverseasAdsAdapter();
    ~OverseasAdsAdapter() override;

    /// Starts the SDK with the settings' app id; loading begins when it reports that it is ready. A failure is
    /// logged and leaves the adapter without ads.
    void Initialize() override;

    void ShowAppOpenAd() override;
    /// Shows or hides the banner that is on screen; showing a hidden one loads a new banner in its place. Before
    /// the first banner it does nothing, and the wish is not kept.
    void ShowBannerView(bool visible) override;
    void ShowInterstitialAd() override;
    void ShowRewardedAd(std::string adPlacement, std::function<void()> onRewarded,
                        std::function<void()> onFailed) override;

protected:
    void LoadAppOpenAd() override;
    void DestroyAppOpenAd() override;
    void LoadBannerView() override;
    void DestroyBannerView() override;
    void LoadInterstitialAd() override;
    void DestroyInterstitialAd() override;
    void LoadRewardedAd() override;
    void DestroyRewardedAd() override;

private:
    /// The content view's size in pixels when a banner load began, against which that banner's height is taken.
    struct ActivitySize {
        int Width = 0;
        int Height = 0;
    };

    /// Starts a load: `start` makes the loader and sends the request. A failure on the way is logged under
    /// `operation` and counts as a failed load of `format`, so that its slot tries again.
    void StartLoad(AdFormat format, const char* operation, const std::function<void()>& start);
    /// A load that ended without an ad.
    void OnLoadFailed(AdFormat format);
    void OnClosed(AdFormat format);
    void OnShowFailed(AdFormat format);
    /// The follow rule: an app-open ad after a banner, interstitial or rewarded ad closes.
    void FollowWithAppOpenAd();

    void OnAppOpenAdLoaded(Engine::JavaObject ad);
    void OnTemplateAdLoaded(Engine::JavaObject ad, ActivitySize activity);
    void OnInterstitialAdLoaded(Engine::JavaObject ad);
    void OnRewardedAdLoaded(Engine::JavaObject ad);
    /// The proxy that hears a loaded ad of `format`, with the actions that the kind takes.
    Engine::JavaProxy MakeAdListener(AdFormat format, ActivitySize activity);

    /// Back on the main thread after the UI thread placed the new view.
    void OnBannerPlaced(Engine::JavaObject view);
    void OnBannerExposed(ActivitySize activity);
    Engine::Task<> RefreshBanner();

    /// Tells the kind's slot, when it has one.
    void TellSlot(AdFormat format, void (AdsLoadHandler::*event)()) const;
    /// Wraps an action so that it does nothing once the adapter has gone.
    template <class Action>
    auto WhileAlive(Action action) {
        return Work().Bind(std::move(action));
    }

    Engine::JavaObject _appOpenAd;
    Engine::JavaObject _templateAd;
    Engine::JavaObject _templateView;
    /// Whether `_templateView` is the latest banner's view: until the UI thread hands it back, an exposure of that
    /// banner waits in `_heldBannerExposure`, since the view it measures is not known yet.
    bool _isBannerPlaced = false;
    std::optional<ActivitySize> _heldBannerExposure;
    Engine::JavaObject _activityView;
    int _visible = 0;
    int _invisible = 4;
    int _gone = 8;
    Engine::TaskHandle _bannerRefresh;
    Engine::JavaObject _interstitialAd;
    Engine::JavaObject _rewardedAd;
};

}  // namespace SDK
