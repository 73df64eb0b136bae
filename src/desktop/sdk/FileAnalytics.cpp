/*
 * Builds a JSON object for each kind of event and passes it through `Append`, which stamps the
 * time and hands it to the shared log. The remote configuration is held as unparsed text that
 * `Reload` replaces whole. `Initialize` goes the same way.
 */
#include "desktop/sdk/FileAnalytics.h"

#include <chrono>
#include <system_error>
#include <utility>

#include <fmt/chrono.h>

#include "engine/base/Enum.h"
#include "engine/base/Time.h"

namespace Desktop {

FileAnalytics::FileAnalytics(std::shared_ptr<EventLog> log, Engine::Path remoteConfigFile)
    : _log(std::move(log)), _remoteConfigFile(std::move(remoteConfigFile)) {}

void FileAnalytics::Initialize() {
    Reload();
}

void FileAnalytics::Reload() {
    std::error_code failure;
    // A missing file, a folder in its place or a failed query gives an empty object, so that
    // readers still get valid JSON.
    _remoteConfigs = std::filesystem::is_regular_file(_remoteConfigFile, failure)
                         ? Engine::Files::Read(_remoteConfigFile)
                         : std::string("{}");
    // The first read only makes the service ready; later ones also emit. Text and flag are both
    // set by then, so a listener may ask for the new configuration at once.
    const bool wasReady = std::exchange(_isReady, true);
    if (wasReady) RemoteConfigsUpdated.Emit();
}

void FileAnalytics::DesignEvent(std::string_view eventName) {
    Append({{"event", "design"}, {"name", eventName}});
}

void FileAnalytics::ProgressionEvent(ProgressionStatus status, std::span<const std::string> levels,
                                     std::optional<int> score) {
    Engine::Json event{{"event", "progression"},
                       {"status", Engine::EnumName(status)},
                       {"levels", std::vector<std::string>(levels.begin(), levels.end())}};
    // Without a score the key is left out, which keeps a score of 0 distinct from none.
    if (score) event["score"] = *score;
    Append(std::move(event));
}

void FileAnalytics::AdEvent(AdAction action, AdType type, std::string_view network, std::string_view placement,
                            std::optional<NoAdReason> reason) {
    Engine::Json event{{"event", "ad"},
                       {"action", Engine::EnumName(action)},
                       {"type", Engine::EnumName(type)},
                       {"network", network},
                       {"placement", placement}};
    if (reason) event["reason"] = Engine::EnumName(*reason);
    Append(std::move(event));
}

void FileAnalytics::Append(Engine::Json event) {
    // Floored because `%T` prints the fraction of a finer clock: 09:30:07.9 is written as
    // 09:30:07Z.
    event["date"] = fmt::format("{:%FT%TZ}", std::chrono::floor<std::chrono::seconds>(Engine::Time::Calendar()));
    _log->Append(event);
}

}  // namespace Desktop
