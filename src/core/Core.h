/// Brings the engine's names into the framework's namespace. Every header of the framework includes it.
#pragma once

#include "engine/base/Object.h"

namespace Core {
using namespace Engine;
}
