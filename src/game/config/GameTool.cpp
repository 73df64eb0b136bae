#include "game/config/GameTool.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "engine/async/Wait.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/base/Time.h"
#include "engine/services/Preferences.h"
#include "engine/services/Vibrator.h"
#include "game/config/ABTesting.h"
#include "game/data/GameDataManager.h"

namespace Code {

namespace {

/// Whether the player has switched vibration off in the settings, which the audio settings record keeps. Until
/// the data hub is set up every vibration is on.
bool IsVibrationOff() {
    const GameDataManager* data = GameDataManager::Find();
    return data && data->Initialized() && data->AudioData().VibrateIsOff;
}

}  // namespace

Task<> GameTool::_DelayCall(float time, std::function<void()> action) {
    float timer = 0;
    while (timer < time) {
        timer += Engine::Time::Delta();
        co_await Engine::NextFrame();
    }
    if (action) action();
}

bool GameTool::HasFeature(Feature feature) {
    const std::string text = Engine::Service<Engine::Preferences>().GetString(ABTesting::PreferenceKey, "0");
    std::int32_t stored = 0;
    const char* end = text.data() + text.size();
    const auto [parsedTo, failure] = std::from_chars(text.data(), end, stored);
    if (failure != std::errc() || parsedTo != end || text.empty()) return false;
    Engine::Log::Info("HasFeature:{}", stored);
    const auto wanted = static_cast<std::int32_t>(feature);
    return (stored & wanted) == wanted;
}

void GameTool::Vibrate(float /*time*/) {
    if (IsVibrationOff()) return;
    Engine::Service<Engine::Vibrator>().Vibrate();
}

}  // namespace Code
