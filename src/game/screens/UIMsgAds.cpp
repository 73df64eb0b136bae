/*
 * Registers the prompt as an `AdPrompt` on the top layer, with show and hide animations of the
 * `Extras` mode, 0.2 s each.
 */
#include "game/screens/UIMsgAds.h"

#include "core/panels/UIPanelAttributes.h"
#include "engine/base/TypeBuilder.h"

namespace Core {

void UIMsgAds::Reflect(TypeBuilder<UIMsgAds>& type) {
    type.Base<AdPrompt>()
        .With(UIPanelLayerAttribute(UILayer::Top))
        .With(UIPanelAnimParamAttribute(UIPanelAnimShowMode::Extras, UIPanelAnimHideMode::Extras, 0.2f, 0.2f))
        .With(UIPanelAnimExtraAttribute("WhiteBoard", "BlackBoard", 0.95f));
}

}  // namespace Core
