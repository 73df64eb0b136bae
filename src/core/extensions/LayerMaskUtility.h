/// The layer-mask bit test that relays and queries share.
#pragma once

#include "core/Core.h"
#include "engine/scene/Layer.h"
#include "engine/scene/SceneObject.h"

namespace Core {

struct LayerMaskUtility {
    /// Whether bit (`layer` modulo 32) of the mask is set, bit 0 being the lowest: layer 33 tests bit 1.
    static constexpr bool IsInLayerMask(int layer, LayerMask layerMask) {
        return ((layerMask >> (static_cast<unsigned>(layer) & 31u)) & 1u) != 0;
    }
    static bool IsInLayerMask(const SceneObject& gameObj, LayerMask layerMask) {
        return IsInLayerMask(static_cast<int>(gameObj.GetLayer()), layerMask);
    }
};

}  // namespace Core
