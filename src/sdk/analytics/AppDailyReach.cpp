/*
 * Adds each frame's unscaled time to a daily count until no threshold is pending. Waking loads the
 * stored count, clears it on a new day and lists the thresholds still ahead; each update then
 * drops those that the count has reached. The count is stored at each threshold reached, on loss
 * of focus, pause and quit, and when the component is destroyed.
 */
#include "sdk/analytics/AppDailyReach.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/Service.h"
#include "engine/base/Time.h"
#include "engine/base/TypeBuilder.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/Preferences.h"
#include "sdk/base/LocalTime.h"
#include "sdk/base/SDKDebug.h"

namespace SDK {

namespace {
constexpr int maxMinutes = 15;
}

void AppDailyReach::Reflect(Engine::TypeBuilder<AppDailyReach>& type) {
    type.Base<Engine::Component>().Field("minutes", &AppDailyReach::_minutes);
}

// Zero is allowed but never becomes pending, since a count of 0 is not below 0 seconds.
void AppDailyReach::Validate() const {
    for (const int minutes : _minutes) {
        if (minutes < 0 || minutes > maxMinutes) {
            throw Engine::Error("AppDailyReach: a threshold of {} minutes lies outside 0 to {}", minutes, maxMinutes);
        }
    }
}

void AppDailyReach::Awake() {
    GetObject().KeepAcrossScenes();
    CheckDay();
}

void AppDailyReach::CheckDay() {
    auto& preferences = Engine::Service<Engine::Preferences>();
    _timer = preferences.GetFloat(TimerKey, 0);
    _dater = preferences.GetString(DaterKey, "");
    const std::string today = LocalTime::Format("%Y%m%d");
    if (_dater != today) {
        preferences.SetString(DaterKey, today);
        _timer = 0;
    }
    // Thresholds already passed today are left out: with 650 seconds stored, 10 minutes (600) is
    // skipped and 15 minutes (900) is listed. A repeated threshold is listed once.
    for (const int minutes : _minutes) {
        const int seconds = minutes * 60;
        if (_timer < static_cast<float>(seconds) && std::ranges::find(_seconds, seconds) == _seconds.end()) {
            _seconds.push_back(seconds);
        }
    }
}

void AppDailyReach::Update() {
    // Runs from the back, so that erasing an entry does not shift those still to be checked.
    for (std::size_t index = _seconds.size(); index-- > 0;) {
        if (_timer >= static_cast<float>(_seconds[index])) {
            SaveTimer();
            _seconds.erase(_seconds.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
    // Added after the check, so a threshold crossed in this frame is noticed in the next update.
    // Once the list is empty the count stands still.
    if (!_seconds.empty()) _timer += Engine::Time::UnscaledDelta();
}

void AppDailyReach::SaveTimer() {
    auto& preferences = Engine::Service<Engine::Preferences>();
    preferences.SetFloat(TimerKey, _timer);
    // The store writes its file when the quit begins, before the components hear of it.
    if (!Engine::Runtime::Current().IsPlaying()) Engine::Guarded([&] { preferences.Save(); });
    SDKDebug::Log(fmt::format("{0} {1} timer:{2}", "AppDailyReach", "TimerSaved", _timer));
}

void AppDailyReach::SaveTimerOn(std::string_view occasion) {
    SaveTimer();
    SDKDebug::Log(fmt::format("{0} {1} {2}", "AppDailyReach", occasion, "TimerSaved"));
}

void AppDailyReach::OnApplicationFocus(bool focused) {
    if (!focused) SaveTimerOn("OnApplicationFocus");
}

void AppDailyReach::OnApplicationPause(bool paused) {
    if (paused) SaveTimerOn("OnApplicationPause");
}

void AppDailyReach::OnApplicationQuit() {
    SaveTimerOn("OnApplicationQuit");
}

void AppDailyReach::OnDestroy() {
    SaveTimer();
}

}  // namespace SDK
