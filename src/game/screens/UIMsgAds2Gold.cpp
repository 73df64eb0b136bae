/*
 * Registers the prompt as an `AdPrompt` on the top layer, where its boards show and hide in 0.2 s
 * with the `Extras` animations.
 */
#include "game/screens/UIMsgAds2Gold.h"

#include "core/panels/UIPanelAttributes.h"
#include "engine/base/TypeBuilder.h"

namespace Core {

void UIMsgAds2Gold::Reflect(TypeBuilder<UIMsgAds2Gold>& type) {
    type.Base<AdPrompt>()
        .With(UIPanelLayerAttribute(UILayer::Top))
        .With(UIPanelAnimParamAttribute(UIPanelAnimShowMode::Extras, UIPanelAnimHideMode::Extras, 0.2f, 0.2f))
        .With(UIPanelAnimExtraAttribute("WhiteBoard", "BlackBoard", 0.95f));
}

}  // namespace Core
