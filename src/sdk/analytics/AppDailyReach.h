/// Counts the day's play time towards thresholds (10 and 15 minutes unless set otherwise) and keeps the count in
/// the preferences store across launches. It counts real time, and stops once the day's last threshold is reached.
/// The day is looked at when the component wakes. It keeps its object across scene loads.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Reflect.h"
#include "engine/scene/Component.h"

namespace SDK {

class AppDailyReach final : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<AppDailyReach>& type);

    /// Keys of the preferences store.
    static constexpr std::string_view TimerKey = "AppDailyReach_Timer";
    static constexpr std::string_view DaterKey = "AppDailyReach_Dater";

    void Validate() const override;

    /// Seconds of play counted today.
    float Timer() const { return _timer; }
    /// The thresholds in seconds not yet reached today.
    const std::vector<int>& PendingSeconds() const { return _seconds; }
    /// The day last seen, "yyyyMMdd".
    const std::string& Dater() const { return _dater; }

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void CheckDay();
    void SaveTimer();
    void SaveTimerOn(std::string_view occasion);

    /// The day's thresholds in minutes, each from 0 to 15.
    std::vector<int> _minutes{10, 15};
    std::vector<int> _seconds;
    float _timer = 0;
    std::string _dater;
};

}  // namespace SDK
