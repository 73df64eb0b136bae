/// Brings the framework's and the engine's names into the game's namespace. Every header of the game includes it.
#pragma once

#include "core/Core.h"

namespace Code {
using namespace Core;
}
