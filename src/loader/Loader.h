/// Brings the framework's and the engine's names into the loader's namespace. Every header of the loader includes
/// it.
#pragma once

#include "core/Core.h"
#include "core/events/IEventMessage.h"

namespace Loader {
using namespace Core;
}
