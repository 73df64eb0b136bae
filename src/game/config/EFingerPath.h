/// The paths along which the make-over screen's finger hint moves: a circle in place, or a stroke to and fro.
#pragma once

#include <cstdint>

namespace Code {

enum class EFingerPath : std::int32_t {
    Loop = 0,
    Move = 1,
};

}  // namespace Code
