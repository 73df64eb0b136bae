/*
 * Registers the members of the panel attributes as named fields, which lets them be read by name
 * as well as through the C++ types.
 */
#include "core/panels/UIPanelAttributes.h"

#include "engine/base/TypeBuilder.h"

namespace Core {

void UIPanelLayerAttribute::Reflect(TypeBuilder<UIPanelLayerAttribute>& type) {
    // The bake finds a panel's layer by this string, so renaming it would break the panel registry
    // while the code still compiles.
    type.Field("layer", &UIPanelLayerAttribute::Layer);
}

void UIPanelAnimParamAttribute::Reflect(TypeBuilder<UIPanelAnimParamAttribute>& type) {
    type.Field("showMode", &UIPanelAnimParamAttribute::ShowMode)
        .Field("showDuration", &UIPanelAnimParamAttribute::ShowDuration)
        .Field("showEase", &UIPanelAnimParamAttribute::ShowEase)
        .Field("hideMode", &UIPanelAnimParamAttribute::HideMode)
        .Field("hideDuration", &UIPanelAnimParamAttribute::HideDuration)
        .Field("hideEase", &UIPanelAnimParamAttribute::HideEase);
}

void UIPanelAnimExtraAttribute::Reflect(TypeBuilder<UIPanelAnimExtraAttribute>& type) {
    type.Field("whiteBoard", &UIPanelAnimExtraAttribute::WhiteBoard)
        .Field("blackBoard", &UIPanelAnimExtraAttribute::BlackBoard)
        .Field("blackAlpha", &UIPanelAnimExtraAttribute::BlackAlpha);
}

}  // namespace Core
