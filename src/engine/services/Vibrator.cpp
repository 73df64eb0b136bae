/*
 * Looks the Java class up before each call, so a missing class ends quietly instead of failing.
 */
#include "engine/services/Vibrator.h"

#include "engine/base/Service.h"
#include "engine/services/JavaBridge.h"

namespace Engine {

void Vibrator::Vibrate() {
    const JavaBridge& java = Service<JavaBridge>();
    if (!java.HasClass(DeviceClass)) return;
    java.CallStatic(DeviceClass, "vibrate", java.CurrentActivity());
}

}  // namespace Engine
