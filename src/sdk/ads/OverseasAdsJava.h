/// The Java names of the store's overseas ads SDK and of the Android classes around it, as the ads adapter calls
/// them and the desktop's stand-ins answer to them.
#pragma once

#include <string_view>

namespace SDK::OverseasAdsJava {

// The SDK's own classes.
inline constexpr std::string_view AdLoaderManager = "com.ulmi.overseas.ad.api.AdLoaderManager";
inline constexpr std::string_view InitParamsBuilder = "com.ulmi.overseas.ad.api.params.InitParams$Builder";
inline constexpr std::string_view AppOpenAdLoader = "com.ulmi.overseas.ad.entry.api.AppOpenAdLoader";
inline constexpr std::string_view TemplateAdLoader = "com.ulmi.overseas.ad.entry.api.TemplateAdLoader";
inline constexpr std::string_view InterstitialAdLoader = "com.ulmi.overseas.ad.entry.api.InterstitialAdLoader";
inline constexpr std::string_view RewardedAdLoader = "com.ulmi.overseas.ad.entry.api.RewardedAdLoader";
inline constexpr std::string_view PageInfo = "com.ulmi.overseas.ad.entry.nv.api.params.ReqNativeAdParams$PageInfo";
inline constexpr std::string_view ReqNativeAdParamsBuilder =
    "com.ulmi.overseas.ad.entry.nv.api.params.ReqNativeAdParams$Builder";
inline constexpr std::string_view TemplateAdViewAttributesBuilder =
    "com.ulmi.overseas.ad.api.template.TemplateAdViewAttributes$Builder";

// The interfaces that the adapter's proxies implement.
inline constexpr std::string_view IInitCallback = "com.ulmi.overseas.ad.api.IInitCallback";
inline constexpr std::string_view IAppOpenAdListener = "com.ulmi.overseas.ad.api.IAppOpenAdListener";
inline constexpr std::string_view ITemplateAdListener = "com.ulmi.overseas.ad.api.template.ITemplateAdListener";
inline constexpr std::string_view IInterstitialAdListener = "com.ulmi.overseas.ad.api.IInterstitialAdListener";
inline constexpr std::string_view IRewardedAdListener = "com.ulmi.overseas.ad.api.IRewardedAdListener";
inline constexpr std::string_view IAdListener = "com.ulmi.overseas.ad.api.IAdListener";
inline constexpr std::string_view IRewardCallback = "com.ulmi.overseas.ad.api.IRewardCallback";

// The store's tracking SDK, of which the adapter reads the region.
inline constexpr std::string_view TrackApiHelper = "com.ketra.kvado.track.TrackApiHelper";

// Android.
inline constexpr std::string_view Build = "android.os.Build";
inline constexpr std::string_view View = "android.view.View";
inline constexpr std::string_view RId = "android.R$id";
inline constexpr std::string_view ViewGroupLayoutParams = "android.view.ViewGroup$LayoutParams";
inline constexpr std::string_view Gravity = "android.view.Gravity";
inline constexpr std::string_view FrameLayoutLayoutParams = "android.widget.FrameLayout$LayoutParams";

}  // namespace SDK::OverseasAdsJava
