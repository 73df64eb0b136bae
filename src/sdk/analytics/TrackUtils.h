/// Calls into the store's tracking SDK: ad revenue at each ad exposure, and the start, success and failure of a
/// level. Failures of the Java side reach the caller.
#pragma once

#include <string_view>
#include <vector>

#include "engine/services/JavaValue.h"
#include "sdk/analytics/AnalyticsEnums.h"
#include "sdk/base/SdkEnums.h"

namespace SDK::TrackUtils {

inline constexpr std::string_view TrackClass = "com.ketra.track.TrackUtils";

void TrackGameLevel(std::string_view level, LevelStatus status);

/// An empty currency is sent as "USD".
void TrackAdExposeRevenue(int revenue, std::string_view currency, AdFormat format, std::string_view placement);

/// The one way to the tracking SDK: its static method with the arguments. An empty name does nothing.
void TrackUtilsCallStatic(std::string_view method, const std::vector<Engine::JavaValue>& arguments);

}  // namespace SDK::TrackUtils
