/// The device's vibration motor, reached through the Java bridge. A service.
///
/// Where the bridge holds no class of that name (a desktop without its stand-in, the tests) there is no motor and a
/// vibration does nothing.
#pragma once

#include <string_view>

namespace Engine {

class Vibrator {
public:
    /// The engine's Java class whose static `vibrate(Context)` runs the motor once for the platform's standard length.
    static constexpr std::string_view DeviceClass = "com.veylin.engine.Vibration";

    /// Returns at once.
    void Vibrate();
};

}  // namespace Engine
