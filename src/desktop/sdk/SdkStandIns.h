/// The desktop's stand-ins for what the SDK layer reaches on the phone: the activity and the engine's player class,
/// the advertising-id service, the makers' utility library, the app-state notifier, the store's tracking SDK, the
/// analytics service, Android's views and the store's ads SDK with its house ads. Everything they report is written
/// to the data folder; nothing leaves the machine.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Reflect.h"

namespace Engine {
class JavaBridge;
}

namespace Desktop {

/// What the desktop says of itself where the phone would: the configuration "DesktopDevice".
struct DesktopDevice {
    static void Reflect(Engine::TypeBuilder<DesktopDevice>& type);

    /// As when the player has limited ad tracking: the advertising id is all zeros.
    bool LimitAdTracking = false;
    /// The tracking SDK's region code; empty for the one of the machine's locale.
    std::string Region;
};

inline constexpr std::string_view PackageName = "com.veylin.salon";
/// In the data folder.
inline constexpr std::string_view EventLogFile = "analytics.jsonl";
inline constexpr std::string_view RemoteConfigFile = "remote-config.json";
inline constexpr std::string_view AdvertisingIdFile = "advertising-id";

/// Registers the Java stand-ins and installs the analytics service. Main thread, once a launch.
void InstallSdkStandIns(Engine::JavaBridge& bridge);

}  // namespace Desktop
