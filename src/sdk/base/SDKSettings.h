/// The SDK layer's one configuration: ad placement ids, the timing rules of the ads, the ad-icon reward and the
/// event-tracking rules. It is the configuration asset "SDKSettings", with the launch's settings laid over it;
/// the analytics service's remote configuration may then override "AppOpenFollow" and "VrexCountdown" in memory.
/// Readers take each value at the moment of use. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Reflect.h"
#include "sdk/analytics/AppTrackEvent.h"
#include "sdk/base/SdkEnums.h"

namespace SDK {

class SDKSettings {
public:
    static void Reflect(Engine::TypeBuilder<SDKSettings>& type);

    /// Loaded on first use in a launch; the launch holds it until it ends.
    static SDKSettings& Instance();

    /// The ad network's published sample units, which stand in for the real ones while `admobTest` is on.
    static constexpr std::string_view SampleBannerId = "sample-pub-3000000000000000/1000000001";
    static constexpr std::string_view SampleRewardedId = "sample-pub-3000000000000000/1000000002";
    static constexpr std::string_view SampleAppOpenId = "sample-pub-3000000000000000/1000000003";
    static constexpr std::string_view SampleInterstitialId = "sample-pub-3000000000000000/1000000004";

    /// The ad network's name: "None", "Max", "Admob", "VREX" or "Other".
    std::string AdSdk() const;
    const std::string& AdmobAppId() const { return _admobAppId; }
    std::string AdmobBannerId() const { return _admobTest ? std::string(SampleBannerId) : _admobBannerId; }
    std::string AdmobRewardedId() const { return _admobTest ? std::string(SampleRewardedId) : _admobRewardedId; }
    std::string AdmobAppOpenId() const { return _admobTest ? std::string(SampleAppOpenId) : _admobAppOpenId; }
    std::string AdmobInterstitialId() const {
        return _admobTest ? std::string(SampleInterstitialId) : _admobInterstitialId;
    }

    bool OverseasDebugLog() const { return _overseasDebugLog; }
    const std::string& OverseasAppId() const { return _overseasAppId; }
    const std::string& OverseasBannerId() const { return _overseasBannerId; }
    const std::string& OverseasRewardedId() const { return _overseasRewardedId; }
    const std::string& OverseasAppOpenId() const { return _overseasAppOpenId; }
    const std::string& OverseasInterstitialId() const { return _overseasInterstitialId; }
    const std::string& OverseasAdmobAppId() const { return _overseasAdmobAppId; }

    const std::string& VrexAppId() const { return _vrexAppId; }
    const std::string& VrexAdsId() const { return _vrexAdsId; }
    /// Seconds of the ad-icon reward slider and between icon refreshes; at least 1.
    int VrexCountdown() const { return _vrexCountdown; }
    int VrexMinReward() const { return _vrexMinReward; }
    int VrexAddReward() const { return _vrexAddReward; }
    int VrexMaxReward() const { return _vrexMaxReward; }

    const std::string& AnalyticsGameKey() const { return _analyticsGameKey; }
    const std::string& AnalyticsGameSecret() const { return _analyticsGameSecret; }
    const std::string& AdjustAppToken() const { return _adjustAppToken; }
    SDK::AdjustEnvironment AdjustEnvironment() const { return _adjustEnvironment; }
    AdjustLogLevel AdAdjustLogLevel() const { return _adjustLogLevel; }
    const std::string& AdjustDefaultTracker() const { return _adjustDefaultTracker; }
    const std::string& FacebookAppName() const { return _facebookAppName; }
    const std::string& FacebookAppId() const { return _facebookAppId; }
    const std::string& FacebookClientToken() const { return _facebookClientToken; }

    /// Whether the launch app-open ad may show before the game reports itself loaded.
    bool AppOpenBefore() const { return _appOpenBefore; }
    bool AppOpenLaunch() const { return _appOpenLaunch; }
    /// Seconds that the launch waits for the app-open ad to load.
    int AppOpenLaunchCountdown() const { return _appOpenLaunchCountdown; }
    bool AppOpenResume() const { return _appOpenResume; }
    /// Whether an app-open ad follows the close of a banner, interstitial or rewarded ad.
    bool AppOpenFollow() const { return _appOpenFollow; }
    bool BannerViewVisible() const { return _bannerViewVisible; }
    /// Seconds from a banner's exposure to its reload.
    int BannerRefreshCountdown() const { return _bannerRefreshCountdown; }
    AdPosition BannerViewPosition() const { return _bannerViewPosition; }
    /// Seconds of one cycle of the timed interstitial loop.
    int InterstitialLoopCountdown() const { return _interstitialLoopCountdown; }
    /// Seconds before a failed ad load is tried again.
    int RetryDelay() const { return _retryDelay; }

    /// The rules by event name, built on first use from the list; the first rule of a name wins. Later changes
    /// to the list are not seen.
    const std::map<AppTrackEventName, AppTrackEvent>& AppTrackEvents() const;

    /// Applies the remote overrides that the analytics wrapper has copied into the preferences store.
    void RemoteConfigsUpdate();

    /// When the preferences store holds `key`, parses its text ("True" or "False" in any case, blanks around
    /// allowed) into `value`: false when it does not parse. Logs the new value when it does. Returns `value`.
    static bool RemoteConfigUpdate(bool& value, std::string_view key);
    /// The same for decimal text with an optional sign. A text that does not parse, or gives less than
    /// `minimum`, leaves `value` as it was.
    static int RemoteConfigUpdate(int& value, std::string_view key, int minimum = INT32_MIN);

private:
    SDK::AdSdk _adSdk = SDK::AdSdk::None;
    bool _admobTest = false;
    std::string _admobAppId, _admobBannerId, _admobRewardedId, _admobAppOpenId, _admobInterstitialId;
    bool _overseasDebugLog = false;
    std::string _overseasAppId, _overseasBannerId, _overseasRewardedId, _overseasAppOpenId, _overseasInterstitialId;
    std::string _overseasAdmobAppId;
    std::string _vrexAppId, _vrexAdsId;
    int _vrexCountdown = 60;
    int _vrexMinReward = 100, _vrexAddReward = 100, _vrexMaxReward = 1000;
    std::string _analyticsGameKey, _analyticsGameSecret;
    std::string _adjustAppToken;
    SDK::AdjustEnvironment _adjustEnvironment = SDK::AdjustEnvironment::Sandbox;
    AdjustLogLevel _adjustLogLevel = AdjustLogLevel::Verbose;
    std::string _adjustDefaultTracker, _facebookAppName, _facebookAppId, _facebookClientToken;
    bool _appOpenBefore = true;
    bool _appOpenLaunch = true;
    int _appOpenLaunchCountdown = 5;
    bool _appOpenResume = true;
    bool _appOpenFollow = true;
    bool _bannerViewVisible = true;
    int _bannerRefreshCountdown = 30;
    AdPosition _bannerViewPosition = AdPosition::Bottom;
    int _interstitialLoopCountdown = 60;
    int _retryDelay = 3;
    std::vector<AppTrackEvent> _appTrackEvents;
    mutable std::optional<std::map<AppTrackEventName, AppTrackEvent>> _appTrackEventDict;
};

}  // namespace SDK
