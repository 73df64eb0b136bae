/// Colours from text.
#pragma once

#include <string_view>

#include "core/Core.h"
#include "engine/base/Math.h"

namespace Core {

struct ColorExtension {
    /// "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a name that rich text knows ("red"); opaque black for anything
    /// else.
    static Color HtmlStringToColor(std::string_view htmlString);
};

}  // namespace Core
