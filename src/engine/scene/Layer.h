/// The layers by which cameras and point tests tell objects apart.
#pragma once

#include <cstdint>

namespace Engine {

enum class Layer { Default = 0, IgnoreRaycast = 2, UI = 5 };

/// One bit a layer.
using LayerMask = std::uint32_t;

inline constexpr LayerMask AllLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(Layer layer) {
    return LayerMask{1} << static_cast<int>(layer);
}

}  // namespace Engine
