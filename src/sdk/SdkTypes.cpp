/*
 * Adds the layer's settings, dispatcher, unregister triggers and components to the engine's type
 * registry, one call per type. A new component of this layer that templates are to name needs its
 * own line here.
 */
#include "sdk/SdkTypes.h"

#include "engine/base/TypeBuilder.h"
#include "sdk/PanelSizeFitter.h"
#include "sdk/ads/AdsCountDown.h"
#include "sdk/analytics/AppDailyReach.h"
#include "sdk/analytics/AppTrackEventClient.h"
#include "sdk/base/SDKSettings.h"
#include "sdk/base/SDKThreadDispatcher.h"
#include "sdk/reactive/UnRegisterTrigger.h"

namespace SDK {

void RegisterTypes() {
    using Engine::Types::Add;
    Add<SDK::SDKSettings>();
    Add<SDK::SDKThreadDispatcher>();
    Add<SDK::UnRegisterOnDisableTrigger>();
    Add<SDK::UnRegisterOnDestroyTrigger>();
    Add<SDK::UnRegisterCurrentSceneUnloadedTrigger>();
    Add<SDK::AdsCountDown>();
    Add<SDK::PanelSizeFitter>();
    Add<SDK::AppDailyReach>();
    Add<SDK::AppTrackEventClient>();
}

}  // namespace SDK
