/// The game's particle effects. The effect of a value has the asset address "Fx_" followed by the value's name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Enum.h"

namespace Code {

enum class EffectMode : std::int32_t {
    Star = 0,
    ColorPaper = 1,
    /// The number of values; no effect.
    Length = 2,
};

/// The value's name; empty for a number that names no value.
constexpr std::string_view EffectModeName(EffectMode mode) {
    return Engine::EnumName(mode);
}

/// "Fx_" and the name.
inline std::string EffectModeAddress(EffectMode mode) {
    return "Fx_" + std::string(EffectModeName(mode));
}

}  // namespace Code
