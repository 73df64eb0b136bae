/// A launched engine with the SDK layer's types, the desktop's stand-ins and the layer's start hooks run, as the
/// desktop program has them.
#pragma once

#include "desktop/sdk/SdkStandIns.h"
#include "engine/base/Service.h"
#include "engine/services/JavaBridge.h"
#include "sdk/SdkTypes.h"
#include "sdk/StartHooks.h"
#include "sdk/base/SDKThreadDispatcher.h"
#include "sdk/reactive/ComparerAutoRegister.h"
#include "support/EngineTest.h"

namespace Testing {

class SdkTest : public EngineTest {
protected:
    /// Whether the start hooks also start the facade, which starts analytics and the ads, as the program's do.
    enum class Facade { Started, Left };

    explicit SdkTest(Facade facade = Facade::Started) : _facade(facade) {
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
    void Start() const {
        Desktop::InstallSdkStandIns(Engine::Service<Engine::JavaBridge>());
        Engine::Runtime& runtime = Engine::Runtime::Current();
        if (_facade == Facade::Started) {
            SDK::AddStartHooks(runtime);
        } else {
            runtime.AddStartHook(SDK::ComparerAutoRegister::AutoRegister);
            runtime.AddStartHook(SDK::SDKThreadDispatcher::Initialize);
        }
        runtime.RunStartHooks();
    }

    Facade _facade;
};

}  // namespace Testing
