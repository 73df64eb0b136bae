/*
 * Binds each settings member to the key it has in the asset, and loads that asset by name. The
 * keys are the quoted texts, so renaming a member here leaves the existing assets readable as long
 * as its text stays the same.
 */
#include "desktop/sdk/DesktopAdsSettings.h"

#include "engine/base/TypeBuilder.h"

namespace Desktop {

void DesktopAdKind::Reflect(Engine::TypeBuilder<DesktopAdKind>& type) {
    type.Field("Answer", &DesktopAdKind::Answer).Field("Delay", &DesktopAdKind::Delay);
}

void DesktopAdsSettings::Reflect(Engine::TypeBuilder<DesktopAdsSettings>& type) {
    type.Field("Rewarded", &DesktopAdsSettings::Rewarded)
        .Field("Interstitial", &DesktopAdsSettings::Interstitial)
        .Field("Banner", &DesktopAdsSettings::Banner)
        .Field("AppOpen", &DesktopAdsSettings::AppOpen)
        .Field("RewardSeconds", &DesktopAdsSettings::RewardSeconds)
        .Field("BannerHeight", &DesktopAdsSettings::BannerHeight);
}

DesktopAdsSettings DesktopAdsSettings::Load() {
    return Engine::LoadOptionalConfig<DesktopAdsSettings>(std::string(AssetName));
}

}  // namespace Desktop
