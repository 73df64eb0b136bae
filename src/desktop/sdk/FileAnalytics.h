/// The desktop's analytics service: events go to the data folder's event log, and the remote configuration is
/// the JSON file "remote-config.json" there (an empty one when it is missing).
#pragma once

#include <memory>

#include "desktop/sdk/EventLog.h"
#include "sdk/analytics/AnalyticsService.h"

namespace Desktop {

class FileAnalytics final : public SDK::AnalyticsService {
public:
    FileAnalytics(std::shared_ptr<EventLog> log, Engine::Path remoteConfigFile);

    void Initialize() override;
    bool IsRemoteConfigsReady() const override { return _isReady; }
    std::string RemoteConfigsJson() const override { return _remoteConfigs; }

    void DesignEvent(std::string_view eventName) override;
    void ProgressionEvent(ProgressionStatus status, std::span<const std::string> levels,
                          std::optional<int> score) override;
    void AdEvent(AdAction action, AdType type, std::string_view network, std::string_view placement,
                 std::optional<NoAdReason> reason) override;

    /// Reads the remote configuration again and announces it, as the service does when it has news.
    void Reload();

private:
    void Append(Engine::Json event);

    std::shared_ptr<EventLog> _log;
    Engine::Path _remoteConfigFile;
    std::string _remoteConfigs;
    bool _isReady = false;
};

}  // namespace Desktop
