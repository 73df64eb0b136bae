/// Rule-based tracking of named events: an event is passed to the plug-ins when its configured rule allows, and
/// the time it was passed on is kept in the preferences store under the event's name. Main thread only.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "sdk/analytics/AppTrackEventClient.h"

namespace SDK::AppTrackEventUtils {

/// The plug-ins of this launch, found and initialised on first use.
const std::vector<std::shared_ptr<IAppTrackEventClient>>& Clients();

/// Does nothing for a name without a rule.
void TrackEvent(AppTrackEventName name);

void TrackAdEvent(double value, std::string_view currency, std::string_view unitId, std::string_view format,
                  std::string_view source);

}  // namespace SDK::AppTrackEventUtils
