/// A launched engine with the SDK layer's types, the desktop's stand-ins and the layer's start hooks run, as the
/// desktop program has them.
#pragma once

#include "desktop/sdk/SdkStandIns.h"
#include "engine/base/Service.h"
#include "engine/services/JavaBridge.h"
#include "sdk/SdkTypes.h"
#include "sdk/StartHooks.h"
#include "support/EngineTest.h"

namespace Testing {

class SdkTest : public EngineTest {
protected:
    SdkTest() {
        static const bool registered = (SDK::RegisterTypes(), true);
        (void)registered;
        Start();
    }

    /// Quits and launches again on the same data folder with the current `Folders`.
    void Restart() {
        Relaunch();
        Start();
    }

    /// Lets the Java side's threads finish what they were given, as the stepped clock needs.
    static void WaitForJava() { Engine::Service<Engine::JavaBridge>().WaitUntilIdle(); }

private:
    static void Start() {
        Desktop::InstallSdkStandIns(Engine::Service<Engine::JavaBridge>());
        SDK::AddStartHooks(Engine::Runtime::Current());
        Engine::Runtime::Current().RunStartHooks();
    }
};

}  // namespace Testing
