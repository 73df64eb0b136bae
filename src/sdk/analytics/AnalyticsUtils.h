/// The SDK layer's analytics: starts the service, copies its remote configuration into the preferences store
/// (where the settings pick up their overrides), and sends design, progression and ad events. Main thread only.
#pragma once

#include <optional>
#include <string_view>

#include "engine/async/Task.h"
#include "sdk/analytics/AnalyticsEnums.h"
#include "sdk/analytics/AnalyticsService.h"

namespace SDK::AnalyticsUtils {

/// Once a launch, from the facade's start hook.
void Initialize();

void NewDesignEvent(std::string_view eventName);

/// "Level_<level>"; Complete and Fail also carry "Spend_Seconds" and the whole seconds of play since the
/// progression event before, which "GASpend" keeps across launches.
void NewProgressionEvent(int level, ProgressionStatus status);
/// The same with "Stage_<stage>" as the second level name.
void NewProgressionEvent(int level, std::string_view stage, ProgressionStatus status);

/// Without a placement, the event's type and action name it ("RewardedVideo_Show").
void NewAdEvent(AdEventAction action, AdEventType type, std::optional<std::string_view> placement = std::nullopt,
                AdEventError error = AdEventError::None);

AnalyticsService::ProgressionStatus ConvertStatus(ProgressionStatus status);

/// Waits until the service's remote configuration is ready, then writes each of its members into the
/// preferences store as text and applies the settings' overrides. Failures are logged. Runs in the launch's
/// scope; the start-up and every update notice start one.
Engine::Task<> CopyRemoteConfigs();

}  // namespace SDK::AnalyticsUtils
