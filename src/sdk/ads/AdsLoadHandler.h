/// The load slot of one ad kind: it keeps one request outstanding, requests again one frame after the shown ad has
/// closed and retries a failed load after a fixed delay, for as long as the app runs. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/async/Scope.h"

namespace SDK {

class AdsLoadHandler {
public:
    /// `name` is the loader's in the log ("LoadRewardedAd"). The first request goes out one frame later; the slot's
    /// waits run in `scope`, which must not outlive the slot.
    AdsLoadHandler(std::string name, std::function<void()> loader, Engine::Scope& scope);
    AdsLoadHandler(const AdsLoadHandler&) = delete;
    AdsLoadHandler& operator=(const AdsLoadHandler&) = delete;

    /// The outstanding request delivered an ad.
    void OnLoaded();
    /// The shown ad closed: the next request goes out one frame later.
    void OnClosed();
    /// The outstanding request, or a show, failed: a new request goes out after `RetryDelay` seconds of real time,
    /// in place of any retry still pending.
    void OnFailed();

    /// True from the moment that the loader is called until its outcome arrives.
    bool IsRequesting() const { return _loaded; }
    /// Failures since the last load that succeeded.
    int RetryCount() const { return _retryCount; }
    /// Seconds, as the settings gave them when the slot was made.
    int RetryDelay() const { return _retryDelay; }
    const std::string& Name() const { return _name; }

private:
    /// Calls the loader unless a request is outstanding.
    void Load();
    Engine::Task<> LoadNextFrame();
    Engine::Task<> LoadAfterDelay();
    void LogEvent(std::string_view event) const;

    std::string _name;
    std::function<void()> _loader;
    Engine::Scope& _scope;
    Engine::TaskHandle _retry;
    /// The request is outstanding.
    bool _loaded = false;
    int _retryCount = 0;
    int _retryDelay;
};

}  // namespace SDK
