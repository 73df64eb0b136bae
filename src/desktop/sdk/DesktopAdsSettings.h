/// How the desktop's stand-in of the store's ads SDK answers, kind by kind: the configuration asset "DesktopAds",
/// laid over the defaults here, which are those that ship. Rewarded ads fill; banner, interstitial and app-open
/// requests stay unanswered, so that nothing interrupts a desktop player and no retries run.
#pragma once

#include <string_view>

#include "engine/base/Reflect.h"

namespace Desktop {

/// What a load request of one kind gets.
enum class AdAnswer {
    /// An ad, after `Delay`.
    Fill,
    /// The SDK's no-fill error, after `Delay`.
    NoFill,
    /// The request is refused as it is made: the loader throws, as a broken set-up would.
    Fail,
    /// Nothing, ever.
    Never,
};

struct DesktopAdKind {
    AdAnswer Answer = AdAnswer::Never;
    /// Seconds of real time from the request to its answer; a large one makes a late answer.
    float Delay = 0.5f;

    static void Reflect(Engine::TypeBuilder<DesktopAdKind>& type);
};

struct DesktopAdsSettings {
    static constexpr std::string_view AssetName = "DesktopAds";

    DesktopAdKind Rewarded{AdAnswer::Fill};
    DesktopAdKind Interstitial;
    DesktopAdKind Banner;
    DesktopAdKind AppOpen;
    /// Seconds that a rewarded card counts down before its reward.
    float RewardSeconds = 3;
    /// The banner's height as a fraction of the screen's.
    float BannerHeight = 0.0625f;

    /// The asset with the launch's settings laid over it; without the asset, these defaults.
    static DesktopAdsSettings Load();

    static void Reflect(Engine::TypeBuilder<DesktopAdsSettings>& type);
};

}  // namespace Desktop
