/*
 * Passes named events to the tracking plug-ins when the configured rule says they are due, and ad
 * revenue events without any rule. The preferences store, keyed by the event's name, remembers
 * when each event was last passed on, and that entry decides whether the next one is due.
 */
#include "sdk/analytics/AppTrackEventUtils.h"

#include <optional>
#include <string>

#include "engine/base/Service.h"
#include "engine/base/TypeBuilder.h"
#include "engine/services/Preferences.h"
#include "sdk/base/LocalTime.h"
#include "sdk/base/SDKDebug.h"
#include "sdk/base/SDKSettings.h"

namespace SDK {

void AppTrackEventClient::Reflect(Engine::TypeBuilder<AppTrackEventClient>&) {}

namespace AppTrackEventUtils {

namespace {

struct Plugins {
    std::vector<std::shared_ptr<IAppTrackEventClient>> Clients;

    // Goes through the registered types and makes one client of each that derives from the plug-in
    // base and has a factory. A client is initialized before it joins the list, so it gets no
    // event earlier.
    Plugins() {
        const Engine::TypeInfo& base = Engine::Types::Add<AppTrackEventClient>();
        for (const Engine::TypeInfo* type : Engine::Types::All()) {
            if (!type->Factory || !type->DerivesFrom(base)) continue;
            std::shared_ptr<AppTrackEventClient> client = type->Create<AppTrackEventClient>();
            client->Initialize();
            Clients.push_back(std::move(client));
        }
    }
};

// Returns the text to store if the event is due, and nothing if it is not. For the two "First"
// rules an entry of whatever content under the key is enough to hold the event back.
std::optional<std::string> TimeText(AppTrackEventRule rule, std::string_view key) {
    auto& preferences = Engine::Service<Engine::Preferences>();
    const auto now = [] { return LocalTime::Format("%Y-%m-%d %H:%M:%S"); };
    switch (rule) {
        case AppTrackEventRule::FirstOnce:
        case AppTrackEventRule::FirstTime:
            if (!preferences.HasKey(key)) return now();
            return std::nullopt;
        case AppTrackEventRule::EveryTime:
            return now();
        case AppTrackEventRule::EveryDay: {
            // The time part is fixed at midnight, so the text stays equal all day and differs on
            // the next.
            std::string today = LocalTime::Format("%Y-%m-%d 00:00:00");
            if (preferences.GetString(key, "") != today) return today;
            return std::nullopt;
        }
        case AppTrackEventRule::None:
            break;
    }
    return std::nullopt;
}

}  // namespace

const std::vector<std::shared_ptr<IAppTrackEventClient>>& Clients() {
    return Engine::Service<Plugins>().Clients;
}

// A name without a configured rule is dropped without a log line.
void TrackEvent(AppTrackEventName name) {
    const auto& rules = SDKSettings::Instance().AppTrackEvents();
    const auto found = rules.find(name);
    if (found == rules.end()) return;
    const AppTrackEvent& event = found->second;
    const std::string key(EnumName(name));
    const std::optional<std::string> time = TimeText(event.EventRule(), key);
    SDKDebug::Log(fmt::format("{0} {1} {2} {3}", "AppTrackEventClient", "TrackEvent", key, time.value_or("")));
    if (!time) return;
    for (const auto& client : Clients()) client->TrackEvent(event);
    // Stored only after the clients have run, so an exception from one of them leaves the event
    // due.
    Engine::Service<Engine::Preferences>().SetString(key, *time);
}

void TrackAdEvent(double value, std::string_view currency, std::string_view unitId, std::string_view format,
                  std::string_view source) {
    for (const auto& client : Clients()) client->TrackAdEvent(value, currency, unitId, format, source);
}

}  // namespace AppTrackEventUtils
}  // namespace SDK
