/*
 * Reaches the phone through the Java bridge, with the current activity as the starting point for
 * the advertising id, the package name and work on the UI thread. The activity and the id share
 * one `Cache` service that is filled on demand, while the package name is asked anew on each call.
 */
#include "sdk/base/SDKAndroidUtils.h"

#include <exception>
#include <utility>

#include "engine/base/Service.h"
#include "engine/services/JavaBridge.h"
#include "sdk/base/SDKDebug.h"

namespace SDK::SDKAndroidUtils {

namespace {
/// Filled on the main thread and kept for the launch.
struct Cache {
    Engine::JavaObject Activity;
    std::string AdvertisingId;
};
}  // namespace

Engine::JavaObject Activity() {
    auto& cache = Engine::Service<Cache>();
    if (!cache.Activity) {
        cache.Activity =
            Engine::Service<Engine::JavaBridge>().GetStatic(PlayerClass, "currentActivity").As<Engine::JavaObject>();
    }
    return cache.Activity;
}

std::string GoogleAdvertisingId() {
    auto& cache = Engine::Service<Cache>();
    if (!cache.AdvertisingId.empty() && cache.AdvertisingId != GAID_ZERO) return cache.AdvertisingId;
    try {
        const auto info = Engine::Service<Engine::JavaBridge>()
                              .CallStatic(AdvertisingIdClientClass, "getAdvertisingIdInfo", Activity())
                              .As<Engine::JavaObject>();
        // Without an info object the id known so far stays in the cache.
        if (info) cache.AdvertisingId = info.Call("getId").As<std::string>();
        if (cache.AdvertisingId == GAID_ZERO) {
            SDKDebug::Log("Google Advertising Id is Limit or No Permission");
        } else {
            SDKDebug::Log("Google Advertising Id: " + cache.AdvertisingId);
        }
    } catch (const std::exception& failure) {
        // `Activity()` is called inside the try as well, so its failure also ends here and not at
        // the caller.
        SDKDebug::LogError(std::string("Google Advertising Id Exception: ") + failure.what());
    }
    return cache.AdvertisingId;
}

std::string PackageName() {
    return Activity().Call("getPackageName").As<std::string>();
}

void RunOnUiThread(std::function<void()> action) {
    auto runnable =
        Engine::JavaProxy(std::string(RunnableInterface)).On("run", [action = std::move(action)](Engine::JavaArgs) {
            if (action) action();
        });
    Activity().Call("runOnUiThread", std::move(runnable));
}

}  // namespace SDK::SDKAndroidUtils
