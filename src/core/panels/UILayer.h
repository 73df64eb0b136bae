/// The five layers that panels are shown on, from the lowest drawn to the highest. Their names are those of the UI
/// root's layer objects and of the panel registry's "UILayer" values.
#pragma once

#include <cstdint>

namespace Core {

enum class UILayer : std::int32_t { Low, Middle, High, Top, Mask };

}  // namespace Core
