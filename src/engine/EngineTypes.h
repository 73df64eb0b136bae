/// Registers the engine's components and asset formats. Calling it again changes nothing.
#pragma once

namespace Engine {

void RegisterTypes();

}  // namespace Engine
