/// Registers the types of this layer that content or other layers reach by name.
#pragma once

namespace SDK {

void RegisterTypes();

}  // namespace SDK
