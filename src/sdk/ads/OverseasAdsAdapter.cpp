/*
 * Drives the overseas ads SDK through Java calls. `Initialize` starts it, and its completion
 * callback calls `SetInitialized`. A load runs inside `StartLoad`, drops the old ad and sends a
 * request whose listener ends in the kind's loaded handler or in `OnLoadFailed`. The loaded ad is
 * kept in a member and given a listener from `MakeAdListener`, which brings back its expose,
 * click, close and error events. `TellSlot` passes outcomes to the load slot, which decides when
 * to ask again. The banner's view is built on the UI thread and handed back before it is measured.
 */
#include "sdk/ads/OverseasAdsAdapter.h"

#include <fmt/format.h>

#include "engine/async/Wait.h"
#include "engine/base/Random.h"
#include "engine/base/Service.h"
#include "engine/graphics/Display.h"
#include "engine/services/JavaBridge.h"
#include "sdk/ads/OverseasAdsCallbacks.h"
#include "sdk/ads/OverseasAdsJava.h"
#include "sdk/analytics/AnalyticsUtils.h"
#include "sdk/analytics/TrackUtils.h"
#include "sdk/base/SDKAndroidUtils.h"
#include "sdk/base/SDKDebug.h"
#include "sdk/base/SDKSettings.h"
#include "sdk/base/SDKThreadDispatcher.h"
#include "sdk/base/SdkText.h"

namespace SDK {

using Engine::JavaObject;
namespace Java = OverseasAdsJava;

namespace {

Engine::JavaBridge& Bridge() {
    return Engine::Service<Engine::JavaBridge>();
}

/// A random identifier in its 36-character hyphenated lower-case form.
std::string NewRequestId() {
    std::uint32_t words[4];
    for (std::uint32_t& word : words) word = Engine::Random::Bits();
    // Version 4, variant 1: the form of a random identifier.
    words[1] = (words[1] & 0xffff0fffu) | 0x00004000u;
    words[2] = (words[2] & 0x3fffffffu) | 0x80000000u;
    // The second and third words are split into halves, which gives groups of 8, 4, 4, 4 and 12
    // digits. A second word of 0x12345678 is by now 0x12344678 and prints as 1234-4678; a third
    // word of 0xffffffff is by now 0xbfffffff and prints as bfff-ffff, its last four digits
    // opening the final group.
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", words[0], words[1] >> 16, words[1] & 0xffffu,
                       words[2] >> 16, words[2] & 0xffffu, words[3]);
}

// Maps an ad format to its analytics type; `Native` has none here and becomes `Undefined`. With no
// default label, a compiler that checks enum switches can point out a format added later.
AdEventType EventType(AdFormat format) {
    switch (format) {
        case AdFormat::AppOpen:
            return AdEventType::AppOpen;
        case AdFormat::Banner:
            return AdEventType::Banner;
        case AdFormat::Interstitial:
            return AdEventType::Interstitial;
        case AdFormat::Rewarded:
            return AdEventType::RewardedVideo;
        case AdFormat::Native:
            break;
    }
    return AdEventType::Undefined;
}

}  // namespace

OverseasAdsAdapter::OverseasAdsAdapter() = default;

OverseasAdsAdapter::~OverseasAdsAdapter() {
    // The slots' and the refresh's waits call into this part of the adapter: they end before it does.
    Work().End();
}

void OverseasAdsAdapter::Initialize() {
    try {
        const SDKSettings& settings = SDKSettings::Instance();
        Engine::JavaBridge& java = Bridge();
        const std::string brand = java.GetStatic(Java::Build, "BRAND").As<std::string>();
        const std::string region =
            java.GetStatic(Java::TrackApiHelper, "INSTANCE").As<JavaObject>().Call("getRegion").As<std::string>();
        const JavaObject manager = java.CallStatic(Java::AdLoaderManager, "getInstance").As<JavaObject>();
        if (settings.OverseasDebugLog()) manager.Call("openDebugLog");
        JavaObject builder = java.New(Java::InitParamsBuilder);
        // Each setter's result replaces the handle, so the chain goes on with whatever object the
        // Java call returned.
        builder = builder.Call("setAppId", settings.OverseasAppId()).As<JavaObject>();
        builder = builder.Call("setSystemId", "").As<JavaObject>();
        builder = builder.Call("setChannel", "").As<JavaObject>();
        builder = builder.Call("setBrand", brand).As<JavaObject>();
        builder = builder.Call("setRegion", region).As<JavaObject>();
        const JavaObject params = builder.Call("build").As<JavaObject>();

        // Only the final completion is acted on; the other init steps leave just their log lines.
        // The proxy holds copies of the actions, so this local object may end with the method.
        InitCallback callback;
        callback.InitComplete = WhileAlive([this] { SetInitialized(true); });
        manager.Call("init", params, callback.Proxy());
    } catch (const std::exception& failure) {
        SDKDebug::LogError(std::string("InitCallback ") + failure.what());
    }
}

// Loads.

void OverseasAdsAdapter::StartLoad(AdFormat format, const char* operation, const std::function<void()>& start) {
    // `start` runs synchronously, so a Java exception is turned into a failed load before the
    // slot's `Load` returns. Failures that the SDK reports later come through the listener's
    // `Error` instead; both routes meet in `OnLoadFailed`.
    try {
        start();
    } catch (const std::exception& failure) {
        SDKDebug::LogError(fmt::format("{}: {}", operation, failure.what()));
        // The slot would otherwise wait for an outcome that never comes, and this kind would never load again.
        OnLoadFailed(format);
    }
}

void OverseasAdsAdapter::LoadAppOpenAd() {
    StartLoad(AdFormat::AppOpen, "LoadAppOpenAd", [this] {
        // The old ad goes before the request is made, so a show during the load finds none and
        // takes the failed path.
        DestroyAppOpenAd();
        _onLoadAppOpenAd.SetValue(AdLoadState::Loading);
        AppOpenAdListener listener;
        listener.AppOpenAdLoaded = WhileAlive([this](JavaObject ad) { OnAppOpenAdLoaded(std::move(ad)); });
        listener.Error = WhileAlive([this] { OnLoadFailed(AdFormat::AppOpen); });
        Engine::JavaBridge& java = Bridge();
        const JavaObject loader = java.New(Java::AppOpenAdLoader, SDKAndroidUtils::Activity(),
                                           SDKSettings::Instance().OverseasAppOpenId(), listener.Proxy());
        const JavaObject pageInfo = java.New(Java::PageInfo, "pageId", "modelId", "posId");
        JavaObject builder = java.New(Java::ReqNativeAdParamsBuilder);
        // The id is made anew for each request, retries included.
        builder = builder.Call("setMediaReqId", NewRequestId()).As<JavaObject>();
        builder = builder.Call("setPageInfo", pageInfo).As<JavaObject>();
        builder = builder.Call("setTimeout", 3600).As<JavaObject>();
        loader.Call("loadAd", builder.Call("build"));
    });
}

void OverseasAdsAdapter::LoadBannerView() {
    StartLoad(AdFormat::Banner, "LoadBannerView", [this] {
        DestroyBannerView();
        Engine::JavaBridge& java = Bridge();
        const JavaObject activity = SDKAndroidUtils::Activity();
        // Looked up on the first banner load and kept for later ones. `_activityView` is assigned
        // last, so if one of these calls throws, the next load runs the whole block again.
        if (!_activityView) {
            _visible = java.GetStatic(Java::View, "VISIBLE").As<int>();
            _invisible = java.GetStatic(Java::View, "INVISIBLE").As<int>();
            _gone = java.GetStatic(Java::View, "GONE").As<int>();
            _activityView = activity.Call("findViewById", java.GetStatic(Java::RId, "content")).As<JavaObject>();
        }
        // The size travels by value through `OnTemplateAdLoaded` and the ad's listener to
        // `OnBannerExposed`, so a later load cannot change what this banner is measured against.
        const ActivitySize size{_activityView.Call("getWidth").As<int>(), _activityView.Call("getHeight").As<int>()};
        TemplateAdListener listener;
        listener.TemplateAdLoaded =
            WhileAlive([this, size](JavaObject ad) { OnTemplateAdLoaded(std::move(ad), size); });
        listener.Error = WhileAlive([this] { OnLoadFailed(AdFormat::Banner); });
        const JavaObject loader =
            java.New(Java::TemplateAdLoader, activity, SDKSettings::Instance().OverseasBannerId(), listener.Proxy());
        loader.Call("loadAd", java.New(Java::ReqNativeAdParamsBuilder).Call("build"));
    });
}

void OverseasAdsAdapter::LoadInterstitialAd() {
    StartLoad(AdFormat::Interstitial, "LoadInterstitialAd", [this] {
        DestroyInterstitialAd();
        // Published false along with the destroyed ad; it turns true again in
        // `OnInterstitialAdLoaded`. A failed load therefore has nothing more to publish.
        _onLoadInterstitialAd.SetValue(false);
        InterstitialAdListener listener;
        listener.InterstitialAdLoaded = WhileAlive([this](JavaObject ad) { OnInterstitialAdLoaded(std::move(ad)); });
        listener.Error = WhileAlive([this] { OnLoadFailed(AdFormat::Interstitial); });
        Engine::JavaBridge& java = Bridge();
        const JavaObject loader = java.New(Java::InterstitialAdLoader, SDKAndroidUtils::Activity(),
                                           SDKSettings::Instance().OverseasInterstitialId(), listener.Proxy());
        loader.Call("loadAd", java.New(Java::ReqNativeAdParamsBuilder).Call("build"));
    });
}

void OverseasAdsAdapter::LoadRewardedAd() {
    StartLoad(AdFormat::Rewarded, "LoadRewardedAd", [this] {
        // Emptying `_rewardedAd` here is what makes `ShowRewardedAd` refuse until the new ad has
        // arrived.
        DestroyRewardedAd();
        _onLoadRewardedAd.SetValue(false);
        RewardedAdListener listener;
        listener.RewardedAdLoaded = WhileAlive([this](JavaObject ad) { OnRewardedAdLoaded(std::move(ad)); });
        listener.Error = WhileAlive([this] { OnLoadFailed(AdFormat::Rewarded); });
        Engine::JavaBridge& java = Bridge();
        const JavaObject loader = java.New(Java::RewardedAdLoader, SDKAndroidUtils::Activity(),
                                           SDKSettings::Instance().OverseasRewardedId(), listener.Proxy());
        loader.Call("loadAd", java.New(Java::ReqNativeAdParamsBuilder).Call("build"));
    });
}

void OverseasAdsAdapter::DestroyAppOpenAd() {
    // The member is emptied before the Java call, so even a `destroy` that throws cannot leave a
    // destroyed ad behind to be shown or destroyed again. With no ad loaded there is nothing to
    // do.
    if (const JavaObject ad = std::exchange(_appOpenAd, {})) ad.Call("destroy");
}

void OverseasAdsAdapter::DestroyBannerView() {
    // The banner's view stays on screen until the next banner takes its place.
    if (const JavaObject ad = std::exchange(_templateAd, {})) ad.Call("destroy");
}

void OverseasAdsAdapter::DestroyInterstitialAd() {
    if (const JavaObject ad = std::exchange(_interstitialAd, {})) ad.Call("destroy");
}

void OverseasAdsAdapter::DestroyRewardedAd() {
    if (const JavaObject ad = std::exchange(_rewardedAd, {})) ad.Call("destroy");
}

// Outcomes, on the main thread.

void OverseasAdsAdapter::TellSlot(AdFormat format, void (AdsLoadHandler::*event)()) const {
    if (AdsLoadHandler* slot = Slot(format)) (slot->*event)();
}

void OverseasAdsAdapter::OnLoadFailed(AdFormat format) {
    // The slot is told for each kind and schedules the delayed retry. Only app-open has a failed
    // state to publish: interstitial and rewarded observers were given false when the load began.
    // A banner goes on screen without a separate show call, so its failed load is what analytics
    // counts as a failed show.
    TellSlot(format, &AdsLoadHandler::OnFailed);
    if (format == AdFormat::AppOpen) _onLoadAppOpenAd.SetValue(AdLoadState::Failed);
    if (format == AdFormat::Banner) {
        AnalyticsUtils::NewAdEvent(AdEventAction::FailedShow, AdEventType::Banner, std::nullopt, AdEventError::None);
    }
}

void OverseasAdsAdapter::FollowWithAppOpenAd() {
    // This has an effect even when no app-open ad is loaded: `ShowAppOpenAd` then reports a
    // failure to that kind's slot and a failed show to analytics.
    if (SDKSettings::Instance().AppOpenFollow()) ShowAppOpenAd();
}

void OverseasAdsAdapter::OnClosed(AdFormat format) {
    // App-open returns early because falling through to the follow rule would let each closed
    // app-open ad bring up another.
    if (format == AdFormat::AppOpen) {
        TellSlot(format, &AdsLoadHandler::OnClosed);
        _onLoadAppOpenAd.SetValue(AdLoadState::Closed);
        return;
    }
    FollowWithAppOpenAd();
    // Starting the loop again here counts the next cycle from the moment the ad closed, not from
    // when it was shown.
    if (format == AdFormat::Interstitial && IsInterstitialLoopRunning()) PlayInterstitialAd();
    TellSlot(format, &AdsLoadHandler::OnClosed);
}

void OverseasAdsAdapter::OnShowFailed(AdFormat format) {
    // A failed show brings no close event, so the loop is started again here as well. Unlike a
    // close, it is not followed by an app-open ad, and the slot waits for the retry delay instead
    // of one frame.
    if (format == AdFormat::Interstitial && IsInterstitialLoopRunning()) PlayInterstitialAd();
    TellSlot(format, &AdsLoadHandler::OnFailed);
    if (format == AdFormat::AppOpen) _onLoadAppOpenAd.SetValue(AdLoadState::Failed);
}

// The actions capture `format` and the size by value, since they run long after this method has
// returned. `AdDismissed` is left unset, so a dismissal is only logged; the close event is the one
// that leads to the next load.
Engine::JavaProxy OverseasAdsAdapter::MakeAdListener(AdFormat format, ActivitySize activity) {
    AdListener listener(format);
    const bool isRewarded = format == AdFormat::Rewarded;
    // A banner's exposure takes its own path because its view has to be measured;
    // `OnBannerExposed` reports the revenue event itself.
    if (format == AdFormat::Banner) {
        listener.AdExpose = WhileAlive([this, activity] { OnBannerExposed(activity); });
    } else {
        // The placement is read when the event fires, not when the listener is made: the listener
        // is registered at load time, and the placement is known only once `ShowRewardedAd` has
        // stored it.
        listener.AdExpose = WhileAlive([this, format, isRewarded] {
            TrackUtils::TrackAdExposeRevenue(0, "", format, isRewarded ? _rewardedAdPlacement : std::string());
        });
    }
    listener.AdClick = WhileAlive([this, format, isRewarded] {
        AnalyticsUtils::NewAdEvent(AdEventAction::Clicked, EventType(format),
                                   isRewarded ? std::optional(_rewardedAdPlacement) : std::nullopt, AdEventError::None);
    });
    listener.AdClose = WhileAlive([this, format] { OnClosed(format); });
    // The code and message are ignored here because the proxy has already logged them.
    listener.AdError = WhileAlive([this, format](int, const std::string&) { OnShowFailed(format); });
    return listener.Proxy();
}

void OverseasAdsAdapter::OnAppOpenAdLoaded(JavaObject ad) {
    TellSlot(AdFormat::AppOpen, &AdsLoadHandler::OnLoaded);
    _onLoadAppOpenAd.SetValue(AdLoadState::Loaded);
    _appOpenAd = std::move(ad);
    // The load listener reports only the load. Without this second listener no close or show error
    // would arrive, and the slot would not learn that the ad was used up.
    _appOpenAd.Call("registerAdListener", MakeAdListener(AdFormat::AppOpen, {}));
}

void OverseasAdsAdapter::OnInterstitialAdLoaded(JavaObject ad) {
    TellSlot(AdFormat::Interstitial, &AdsLoadHandler::OnLoaded);
    _onLoadInterstitialAd.SetValue(true);
    _interstitialAd = std::move(ad);
    // The empty size is not read: only a banner's listener uses it.
    _interstitialAd.Call("registerAdListener", MakeAdListener(AdFormat::Interstitial, {}));
}

void OverseasAdsAdapter::OnRewardedAdLoaded(JavaObject ad) {
    TellSlot(AdFormat::Rewarded, &AdsLoadHandler::OnLoaded);
    _onLoadRewardedAd.SetValue(true);
    _rewardedAd = std::move(ad);
    // The reward does not come through this listener but through the `RewardCallback` that
    // `ShowRewardedAd` passes to `show`.
    _rewardedAd.Call("registerAdListener", MakeAdListener(AdFormat::Rewarded, {}));
}

// The banner.

void OverseasAdsAdapter::OnTemplateAdLoaded(JavaObject ad, ActivitySize activity) {
    TellSlot(AdFormat::Banner, &AdsLoadHandler::OnLoaded);
    _templateAd = std::move(ad);
    // Reset before the listener is registered. Until `OnBannerPlaced` runs, `_templateView` is
    // still the previous banner's view, so an early exposure must be held back, not measured on
    // the wrong view. An exposure held for the previous banner is dropped with it.
    _isBannerPlaced = false;
    _heldBannerExposure.reset();
    _templateAd.Call("setAdListener", MakeAdListener(AdFormat::Banner, activity));

    // The UI thread gets all that it uses, the bridge included; the new view comes back to the main thread, which alone
    // keeps it.
    SDKAndroidUtils::RunOnUiThread(
        [&java = Bridge(), oldView = _templateView, ad = _templateAd, contentView = _activityView,
         position = SDKSettings::Instance().BannerViewPosition(), visibility = _bannerViewVisible ? _visible : _gone,
         activity = SDKAndroidUtils::Activity(),
         placed = WhileAlive([this](JavaObject view) { OnBannerPlaced(std::move(view)); }),
         failed = WhileAlive([this] { TellSlot(AdFormat::Banner, &AdsLoadHandler::OnFailed); })] {
            try {
                // On the first banner `oldView` is empty and there is nothing to remove.
                if (oldView) contentView.Call("removeView", oldView);
                const JavaObject attributes =
                    java.New(Java::TemplateAdViewAttributesBuilder).Call("build").As<JavaObject>();
                JavaObject view = ad.Call("buildTemplateView", activity, attributes).As<JavaObject>();
                // Set before the view is attached, so a banner that arrives while banners are
                // switched off is added already hidden.
                view.Call("setVisibility", visibility);
                const int wrap = java.GetStatic(Java::ViewGroupLayoutParams, "WRAP_CONTENT").As<int>();
                const int edge =
                    java.GetStatic(Java::Gravity, position == AdPosition::Top ? "TOP" : "BOTTOM").As<int>();
                // Android's gravity values are bit flags: `CENTER_HORIZONTAL` is 1 and `TOP` is
                // 48, so a top banner gets 49; with `BOTTOM`, which is 80, it is 81.
                const int gravity = java.GetStatic(Java::Gravity, "CENTER_HORIZONTAL").As<int>() | edge;
                contentView.Call("addView", view, java.New(Java::FrameLayoutLayoutParams, wrap, wrap, gravity));
                // Queued only after `addView` has succeeded, so the main thread adopts no view
                // that failed to attach; if a step above throws, `_templateView` keeps its old
                // handle.
                SDKThreadDispatcher::RunOnMainThread([placed, view = std::move(view)]() mutable { placed(view); });
            } catch (const std::exception& failure) {
                // The slot has its ad and asks for no other: without this, no banner would ever load again.
                SDKDebug::LogError(fmt::format("{}: {}", "ShowBannerView", failure.what()));
                SDKThreadDispatcher::RunOnMainThread(failed);
            }
        });
}

void OverseasAdsAdapter::OnBannerPlaced(JavaObject view) {
    _templateView = std::move(view);
    _isBannerPlaced = true;
    SDKDebug::Log(fmt::format("{0} {1}", "ShowBannerView", ToText(_bannerViewVisible)));
    AnalyticsUtils::NewAdEvent(AdEventAction::Show, AdEventType::Banner, std::nullopt, AdEventError::None);
    // Replays an exposure that came too early. `_isBannerPlaced` is already true, so
    // `OnBannerExposed` measures the new view this time and does not hold the event again.
    if (const std::optional<ActivitySize> held = std::exchange(_heldBannerExposure, std::nullopt)) {
        OnBannerExposed(*held);
    }
}

void OverseasAdsAdapter::OnBannerExposed(ActivitySize activity) {
    if (!_isBannerPlaced) {
        // The view can be shown, and so exposed, before the UI thread's hand-back of it arrives.
        _heldBannerExposure = activity;
        return;
    }
    const int width = _templateView.Call("getWidth").As<int>();
    const int height = _templateView.Call("getHeight").As<int>();
    // A banner 150 pixels high in a content view of 2400 gives 0.0625. A content view that had no
    // height when the load began gives 0, which avoids a division by zero.
    const float fraction = activity.Height > 0 ? static_cast<float>(height) / static_cast<float>(activity.Height) : 0;
    _onLoadBannerView.SetValue(fraction);
    const Engine::Vec2i screen = Engine::ScreenSize();
    SDKDebug::Log(fmt::format("Screen Size {0}x{1}", screen.x, screen.y));
    SDKDebug::Log(fmt::format("Activity View Size {0}x{1}", activity.Width, activity.Height));
    SDKDebug::Log(fmt::format("Template View Size {0}x{1} {2}", width, height, fraction));
    TrackUtils::TrackAdExposeRevenue(0, "", AdFormat::Banner, std::string());
    // Each handled exposure starts the countdown afresh, so at most one refresh is waiting.
    // Without the cancel, two exposures would lead to two loads.
    if (_bannerRefresh.IsRunning()) {
        _bannerRefresh.Cancel();
        SDKDebug::LogError(fmt::format("{0} {1}", "LoadBannerView", "the refresh was cancelled by a newer banner"));
    }
    _bannerRefresh = Work().Run(RefreshBanner());
}

Engine::Task<> OverseasAdsAdapter::RefreshBanner() {
    co_await Engine::Delay(static_cast<float>(SDKSettings::Instance().BannerRefreshCountdown()),
                           Engine::TimeBase::Real);
    _bannerRefresh = {};
    // A hidden banner is not refreshed and no new countdown starts. Showing it again loads a new
    // banner, whose exposure sets the refresh going once more.
    if (!_bannerViewVisible) co_return;
    SDKDebug::Log("LoadBannerView Refresh");
    // Called directly because the slot asks again by itself only after a close or a failure. The
    // outcome still reaches the slot through the usual handlers.
    LoadBannerView();
}

void OverseasAdsAdapter::ShowBannerView(bool visible) {
    SDKDebug::Log(fmt::format("{0} {1}", "ShowBannerView", ToText(visible)));
    if (!_templateView) return;
    // Hiding, or showing a banner that already counts as visible, only sets the view's visibility.
    // Going from hidden to shown is the one case that loads.
    if (!visible || _bannerViewVisible) {
        SDKAndroidUtils::RunOnUiThread([view = _templateView, visibility = visible ? _visible : _gone] {
            view.Call("setVisibility", visibility);
        });
    } else {
        LoadBannerView();
    }
    // Written last because the branch above needs the previous state. `OnTemplateAdLoaded` reads
    // the new value to choose the next view's visibility, and `RefreshBanner` to decide whether to
    // load.
    _bannerViewVisible = visible;
}

// Shows.

void OverseasAdsAdapter::ShowAppOpenAd() {
    SDKDebug::Log("ShowAppOpenAd");
    if (_appOpenAd) {
        // The posted task has its own handle to the ad, so a reload that empties `_appOpenAd`
        // before the UI thread gets to it does not leave the task without one.
        SDKAndroidUtils::RunOnUiThread(
            [ad = _appOpenAd, activity = SDKAndroidUtils::Activity()] { ad.Call("show", activity); });
        AnalyticsUtils::NewAdEvent(AdEventAction::Show, AdEventType::AppOpen, std::nullopt, AdEventError::None);
    } else {
        // With nothing to show, the slot counts a failure and schedules a delayed load, replacing
        // a retry that is still waiting.
        TellSlot(AdFormat::AppOpen, &AdsLoadHandler::OnFailed);
        AnalyticsUtils::NewAdEvent(AdEventAction::FailedShow, AdEventType::AppOpen, std::nullopt, AdEventError::None);
    }
}

void OverseasAdsAdapter::ShowInterstitialAd() {
    SDKDebug::Log("ShowInterstitialAd");
    if (_interstitialAd) {
        SDKAndroidUtils::RunOnUiThread(
            [ad = _interstitialAd, activity = SDKAndroidUtils::Activity()] { ad.Call("show", activity); });
        AnalyticsUtils::NewAdEvent(AdEventAction::Show, AdEventType::Interstitial, std::nullopt, AdEventError::None);
    } else {
        // No ad goes on screen, so neither a close nor a show error will come to start the loop's
        // next cycle; it has to happen here.
        if (IsInterstitialLoopRunning()) PlayInterstitialAd();
        TellSlot(AdFormat::Interstitial, &AdsLoadHandler::OnFailed);
        AnalyticsUtils::NewAdEvent(AdEventAction::FailedShow, AdEventType::Interstitial, std::nullopt,
                                   AdEventError::None);
    }
}

void OverseasAdsAdapter::ShowRewardedAd(std::string adPlacement, std::function<void()> onRewarded,
                                        std::function<void()> onFailed) {
    SDKDebug::Log("ShowRewardedAd " + adPlacement);
    // Stored before the check because the failed-show event below uses it too, as do the click and
    // exposure actions of the ad's listener.
    _rewardedAdPlacement = std::move(adPlacement);
    if (!_rewardedAd) {
        TellSlot(AdFormat::Rewarded, &AdsLoadHandler::OnFailed);
        AnalyticsUtils::NewAdEvent(AdEventAction::FailedShow, AdEventType::RewardedVideo, _rewardedAdPlacement,
                                   AdEventError::None);
        return;
    }
    // The game is paid once for this show, however often the SDK reports the reward.
    auto pending = std::make_shared<std::function<void()>>(std::move(onRewarded));
    RewardCallback callback;
    callback.Reward = WhileAlive([this, pending] {
        // Copies of this action share one pending function through the pointer, so the first run
        // empties it for the rest. It is emptied before the call, so a report that arrives while
        // the reward is being paid finds nothing left to run.
        if (auto reward = std::exchange(*pending, nullptr)) reward();
        AnalyticsUtils::NewAdEvent(AdEventAction::Show, AdEventType::RewardedVideo, _rewardedAdPlacement,
                                   AdEventError::None);
    });
    // The message is ignored since the proxy has logged it. The game's callback may be empty, and
    // calling an empty `std::function` would throw, which would keep the slot from hearing of the
    // failure.
    callback.Failed = WhileAlive([this, onFailed = std::move(onFailed)](const std::string&) {
        if (onFailed) onFailed();
        TellSlot(AdFormat::Rewarded, &AdsLoadHandler::OnFailed);
        AnalyticsUtils::NewAdEvent(AdEventAction::FailedShow, AdEventType::RewardedVideo, _rewardedAdPlacement,
                                   AdEventError::None);
    });
    // The proxy is built here, on the main thread, and captured by value because `callback` ends
    // with this method, possibly before the UI thread runs the show.
    SDKAndroidUtils::RunOnUiThread([ad = _rewardedAd, activity = SDKAndroidUtils::Activity(),
                                    proxy = callback.Proxy()] { ad.Call("show", activity, proxy); });
}

}  // namespace SDK
