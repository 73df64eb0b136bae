/*
 * Keeps ad requests going by calling a loader and waiting to be told the outcome. `Load` raises
 * the outstanding flag, and `OnLoaded` and `OnFailed` clear it. A failure also schedules a timed
 * retry, while a close schedules a load for the next frame. Both waits end in `Load`, which drops
 * the call when a request is already out.
 */
#include "sdk/ads/AdsLoadHandler.h"

#include <fmt/format.h>

#include "engine/async/Wait.h"
#include "sdk/base/SDKDebug.h"
#include "sdk/base/SDKSettings.h"
#include "sdk/base/SdkText.h"

namespace SDK {

AdsLoadHandler::AdsLoadHandler(std::string name, std::function<void()> loader, Engine::Scope& scope)
    : _name(std::move(name)),
      _loader(std::move(loader)),
      _scope(scope),
      _retryDelay(SDKSettings::Instance().RetryDelay()) {
    _scope.Run(LoadNextFrame());
}

void AdsLoadHandler::OnLoaded() {
    _loaded = false;
    _retryCount = 0;
    LogEvent("OnLoaded");
}

void AdsLoadHandler::OnClosed() {
    LogEvent("OnClosed");
    _scope.Run(LoadNextFrame());
}

void AdsLoadHandler::OnFailed() {
    _loaded = false;
    ++_retryCount;
    LogEvent("OnFailed");
    if (_retry.IsRunning()) {
        _retry.Cancel();
        SDKDebug::LogError(
            fmt::format("AdsLoadHandler.AsyncLoad Exception: {0}", "the retry was cancelled by a newer failure"));
    }
    // With a delay of 10 s, failures at 0 s and 4 s lead to a single retry, at 14 s.
    _retry = _scope.Run(LoadAfterDelay());
}

void AdsLoadHandler::Load() {
    if (_loaded) return;
    // Set before the call because the loader may fail at once and report `OnFailed` from inside
    // it; setting the flag afterwards would overwrite that outcome and block later loads.
    _loaded = true;
    SDKDebug::Log("<color=green>" + _name + "</color>");
    _loader();
}

Engine::Task<> AdsLoadHandler::LoadNextFrame() {
    co_await Engine::NextFrame();
    Load();
}

Engine::Task<> AdsLoadHandler::LoadAfterDelay() {
    co_await Engine::Delay(static_cast<float>(_retryDelay), Engine::TimeBase::Real);
    // No longer pending: a load that fails at once schedules the next retry without cancelling this one.
    _retry = {};
    try {
        Load();
    } catch (const std::exception& failure) {
        SDKDebug::LogError(fmt::format("AdsLoadHandler.AsyncLoad Exception: {0}", failure.what()));
    }
}

void AdsLoadHandler::LogEvent(std::string_view event) const {
    SDKDebug::Log(fmt::format("<color=orange>{0} {1} {2} RetryCount: {3} RetryDelay: {4}</color>", _name, event,
                              ToText(_loaded), _retryCount, _retryDelay));
}

}  // namespace SDK
