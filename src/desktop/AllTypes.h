/// Registers the types of every layer, for the game and for the tools that read its content. Once a process:
/// later calls do nothing.
#pragma once

namespace Desktop {

void RegisterAllTypes();

}  // namespace Desktop
