/*
 * Adds three hooks to the runtime: comparer registration, then the thread dispatcher, and last the
 * manager that starts analytics and ads.
 */
#include "sdk/StartHooks.h"

#include "engine/scene/Runtime.h"
#include "sdk/SDKManager.h"
#include "sdk/base/SDKThreadDispatcher.h"
#include "sdk/reactive/ComparerAutoRegister.h"

namespace SDK {

void AddStartHooks(Engine::Runtime& runtime) {
    runtime.AddStartHook(ComparerAutoRegister::AutoRegister);
    runtime.AddStartHook(SDKThreadDispatcher::Initialize);
    runtime.AddStartHook(SDKManager::Initialize);
}

}  // namespace SDK
