/// Registers the types of every layer, for the game and for the tools that read its content.
#pragma once

namespace Desktop {

void RegisterAllTypes();

}  // namespace Desktop
