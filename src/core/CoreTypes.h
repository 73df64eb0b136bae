/// Registers the types of this layer that content or other layers reach by name.
#pragma once

namespace Core {

void RegisterTypes();

}  // namespace Core
