/*
 * Forwards the game's design, progression and ad events to the installed analytics service,
 * translating the layer's enumerations into the service's numbering on the way. Start-up
 * subscribes to configuration updates, and both start-up and each update launch a coroutine that
 * waits for the configuration, writes it into the preferences store and then has the settings read
 * it. Progression events share one stored clock value, from which the seconds spent are worked
 * out. Nothing is cached here: the service, the preferences and the settings are looked up when
 * needed.
 */
#include "sdk/analytics/AnalyticsUtils.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "engine/async/Wait.h"
#include "engine/base/Error.h"
#include "engine/base/Json.h"
#include "engine/base/Service.h"
#include "engine/base/Time.h"
#include "engine/scene/Runtime.h"
#include "engine/services/Preferences.h"
#include "sdk/base/SDKDebug.h"
#include "sdk/base/SDKSettings.h"
#include "sdk/base/SdkText.h"

namespace SDK::AnalyticsUtils {

namespace {

constexpr std::string_view className = "AnalyticsUtils";
constexpr std::string_view copyName = "OnRemoteConfigsUpdatedEvent";
/// The play clock of the progression event before, in seconds.
constexpr std::string_view spendKey = "GASpend";

AnalyticsService& TheService() {
    return Engine::Service<AnalyticsService>();
}

void StartCopy() {
    Engine::Runtime::Current().Work().Run(CopyRemoteConfigs());
}

// A null `stage` leaves out the second name. The order of the names is fixed, level, stage, then
// "Spend_Seconds", and they never exceed the three that the service takes.
void SendProgression(int level, const std::string* stage, ProgressionStatus status) {
    auto& preferences = Engine::Service<Engine::Preferences>();
    const auto now = static_cast<float>(Engine::Time::Real());
    std::vector<std::string> levels{fmt::format("Level_{0}", level)};
    if (stage) levels.push_back("Stage_" + *stage);
    switch (status) {
        case ProgressionStatus::Start:
            TheService().ProgressionEvent(ConvertStatus(status), levels, std::nullopt);
            break;
        case ProgressionStatus::Complete:
        case ProgressionStatus::Fail: {
            // The clock restarts with every launch while the stored time outlives it, so a time from an earlier
            // launch may lie ahead of this one's clock.
            const double spent = static_cast<double>(now) - preferences.GetFloat(spendKey, now);
            // A stored 100.5 and a clock of 163.9 give 63; a stored 5000 and a clock of 40 give 0.
            // With nothing stored the default is `now`, so the score is 0. The clamp comes before
            // the cast because converting a double that int cannot hold is undefined.
            const int score = static_cast<int>(std::clamp(spent, 0.0, static_cast<double>(INT_MAX)));
            levels.emplace_back("Spend_Seconds");
            TheService().ProgressionEvent(ConvertStatus(status), levels, score);
            break;
        }
    }
    // Written for Start too, and under one key for all levels, so a Complete after a Fail counts
    // from that Fail and not from the Start. It must follow the switch, which still needs the old
    // value.
    preferences.SetFloat(spendKey, now);
}

}  // namespace

void Initialize() {
    auto& service = TheService();
    // Connected before the service starts, so that an update raised during its start-up is not
    // missed.
    service.RemoteConfigsUpdated.Connect(Engine::Runtime::Current().Work(), [] { StartCopy(); });
    service.Initialize();
    StartCopy();
    SDKDebug::Log(fmt::format("{0}:{1}", className, "Initialize"));
}

Engine::Task<> CopyRemoteConfigs() {
    SDKDebug::Log(fmt::format("{0}:{1}", className, copyName));
    co_await Engine::NextFrame();
    co_await Engine::Until([] { return TheService().IsRemoteConfigsReady(); });
    // Bad JSON, a value that is no object, or a failing store ends up in the log instead of
    // leaving the coroutine. Members written before a failure stay written, and the settings are
    // then not told.
    try {
        const std::string text = TheService().RemoteConfigsJson();
        const Engine::Json config = Engine::Json::parse(text);
        if (!config.is_object()) throw Engine::Error("the remote configuration is no JSON object: {}", text);
        SDKDebug::Log(fmt::format("{0}:{1}", className, config.dump()));
        auto& preferences = Engine::Service<Engine::Preferences>();
        // Strings go in bare, since dump() would put quotes around them; other values go in as
        // JSON text, so 5 becomes "5" and true becomes "true". Keys that the configuration lacks
        // keep their stored value.
        for (auto member = config.begin(); member != config.end(); ++member) {
            preferences.SetString(member.key(),
                                  member->is_string() ? member->get_ref<const std::string&>() : member->dump());
        }
        // Comes after the loop, so that the settings see the whole configuration at once.
        SDKSettings::Instance().RemoteConfigsUpdate();
    } catch (const std::exception& failure) {
        SDKDebug::LogError(fmt::format("{0}:{1} {2}", className, copyName, failure.what()));
    }
}

void NewDesignEvent(std::string_view eventName) {
    TheService().DesignEvent(eventName);
}

void NewProgressionEvent(int level, ProgressionStatus status) {
    SendProgression(level, nullptr, status);
}

void NewProgressionEvent(int level, std::string_view stage, ProgressionStatus status) {
    const std::string stageText(stage);
    SendProgression(level, &stageText, status);
}

void NewAdEvent(AdEventAction action, AdEventType type, std::optional<std::string_view> placement, AdEventError error) {
    const std::string where =
        placement ? std::string(*placement) : fmt::format("{0}_{1}", ToText(type), ToText(action));
    const std::string network = SDKSettings::Instance().AdSdk();
    SDKDebug::Log(fmt::format("{0} {1} {2} {3} {4} {5}", "NewAdEvent", ToText(action), ToText(type), ToText(error),
                              network, where));

    // Actions and types carry the same numbers on both sides, so a range check and a cast are
    // enough; a number outside the service's range becomes Undefined.
    const auto number = [](auto value) { return static_cast<int>(value); };
    const auto serviceAction = number(action) >= 1 && number(action) <= 6
                                   ? static_cast<AnalyticsService::AdAction>(number(action))
                                   : AnalyticsService::AdAction::Undefined;
    const auto serviceType = number(type) >= 1 && number(type) <= 7
                                 ? static_cast<AnalyticsService::AdType>(number(type))
                                 : AnalyticsService::AdType::Undefined;
    // Stays empty for None. NoFill, 4 here, becomes the service's 3, while Undefined, 1 here,
    // falls below the range and becomes the service's Undefined, 0.
    std::optional<AnalyticsService::NoAdReason> reason;
    if (error != AdEventError::None) {
        // The service numbers its reasons one below ours, and has no None.
        reason = number(error) >= 2 && number(error) <= 7 ? static_cast<AnalyticsService::NoAdReason>(number(error) - 1)
                                                          : AnalyticsService::NoAdReason::Undefined;
    }
    TheService().AdEvent(serviceAction, serviceType, network, where, reason);
}

// Shifts by one, because the service keeps 0 for Undefined: Start goes from 0 to 1 and Fail from 2
// to 3.
AnalyticsService::ProgressionStatus ConvertStatus(ProgressionStatus status) {
    const int value = static_cast<int>(status);
    return value >= 0 && value <= 2 ? static_cast<AnalyticsService::ProgressionStatus>(value + 1)
                                    : AnalyticsService::ProgressionStatus::Undefined;
}

}  // namespace SDK::AnalyticsUtils
