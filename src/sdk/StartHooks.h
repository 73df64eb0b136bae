/// Puts the SDK layer's start hooks on a launch: they run before the first scene loads.
#pragma once

namespace Engine {
class Runtime;
}

namespace SDK {

void AddStartHooks(Engine::Runtime& runtime);

}  // namespace SDK
