/// Turns the text of a table's colour and type cells into what the rows hold.
#pragma once

#include <string_view>

#include "engine/base/Math.h"
#include "engine/base/TypeInfo.h"
#include "game/Code.h"

namespace Code {

struct ExternalTypeUtil {
    /// Empty: (0, 0, 0, 0). HTML notation ("#rgb", "#rgba", "#rrggbb", "#rrggbbaa", or a colour name that rich text
    /// knows): that colour. Otherwise comma-separated decimal numbers from 0 to 1: red, green, blue and an optional
    /// alpha (1 without it), further parts ignored; fewer than three parts give white. Throws a
    /// `SerializationException` for a part that is not a number.
    static Color NewColor(std::string_view text);

    /// The registered class whose full name, namespace included, is `text` ("Code.Fsm_Hair"); null when none is.
    static const Engine::TypeInfo* NewType(std::string_view text);
};

}  // namespace Code
