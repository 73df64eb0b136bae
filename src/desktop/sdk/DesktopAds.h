/// The desktop's stand-in of the store's overseas ads SDK, registered with the Java bridge under the SDK's class
/// names. Its ads are house ads drawn by the game itself: full-screen cards for app-open, interstitial and rewarded
/// ads, and a strip for the banner. It answers each kind of request as the "DesktopAds" settings say (a fill, no
/// fill, a refused request, or no answer, after a delay), and calls the SDK's listeners back from the bridge's
/// callback thread, as the phone's SDK does from threads of its own.
#pragma once

#include "desktop/sdk/DesktopAdsSettings.h"

namespace Engine {
class JavaBridge;
}

namespace Desktop {

/// Reads the settings now. Main thread, on a running engine that has the Android stand-ins.
void RegisterDesktopAds(Engine::JavaBridge& bridge);
/// The same with these settings.
void RegisterDesktopAds(Engine::JavaBridge& bridge, DesktopAdsSettings settings);

/// The Java names of the stand-in's own objects, which the SDK's interface leaves open.
namespace DesktopAdsJava {
inline constexpr std::string_view AppOpenAd = "com.ulmi.overseas.ad.entry.api.AppOpenAd";
inline constexpr std::string_view TemplateAd = "com.ulmi.overseas.ad.entry.api.TemplateAd";
inline constexpr std::string_view TemplateAdView = "com.ulmi.overseas.ad.api.template.TemplateAdView";
inline constexpr std::string_view InterstitialAd = "com.ulmi.overseas.ad.entry.api.InterstitialAd";
inline constexpr std::string_view RewardedAd = "com.ulmi.overseas.ad.entry.api.RewardedAd";
inline constexpr std::string_view InitParams = "com.ulmi.overseas.ad.api.params.InitParams";
inline constexpr std::string_view ReqNativeAdParams = "com.ulmi.overseas.ad.entry.nv.api.params.ReqNativeAdParams";
inline constexpr std::string_view TemplateAdViewAttributes =
    "com.ulmi.overseas.ad.api.template.TemplateAdViewAttributes";
inline constexpr std::string_view ErrorResult = "com.ulmi.overseas.ad.api.ErrorResult";
inline constexpr std::string_view ChannelAppInfo = "com.ulmi.overseas.ad.api.ChannelAppInfoData";
/// The codes of its errors.
inline constexpr int NoFillCode = 204;
inline constexpr int ShowErrorCode = 409;
}  // namespace DesktopAdsJava

}  // namespace Desktop
