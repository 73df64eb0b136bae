/// The SDK layer's way to the phone: the current activity, its UI thread and the advertising id, all through the
/// engine's Java bridge. The caches last for the launch.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {
class JavaObject;
}

namespace SDK::SDKAndroidUtils {

/// The engine's player class, whose static field "currentActivity" holds the running activity.
inline constexpr std::string_view PlayerClass = "com.veylin.engine.Player";
/// The platform's advertising-id service.
inline constexpr std::string_view AdvertisingIdClientClass =
    "com.google.android.gms.ads.identifier.AdvertisingIdClient";
/// The Java interface of work handed to a thread.
inline constexpr std::string_view RunnableInterface = "java.lang.Runnable";

/// What the platform reports when the user has limited ad tracking or the app may not ask.
inline constexpr std::string_view GAID_ZERO = "00000000-0000-0000-0000-000000000000";

/// The current activity, read once from the engine's player class. A failure reaches the caller and is not
/// cached. Main thread.
Engine::JavaObject Activity();

/// The advertising id; asked again on every use while it is empty or all zeros. Never throws: a failure is
/// logged and the id known so far (maybe empty) returned. Blocks until the platform answers. Main thread.
std::string GoogleAdvertisingId();

/// The app's package identifier, as the activity gives it.
std::string PackageName();

/// Runs the action on the activity's UI thread, in the order posted, and returns at once.
void RunOnUiThread(std::function<void()> action);

}  // namespace SDK::SDKAndroidUtils
