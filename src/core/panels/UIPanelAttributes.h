/// The class-level declarations of a panel class: its layer and its show and hide animations. A panel class adds
/// them in its `Reflect`, and only its own count, never those of a panel class that it derives from:
///
///     type.Base<BaseUIPanel>()
///         .With(UIPanelLayerAttribute(UILayer::Top))
///         .With(UIPanelAnimParamAttribute(UIPanelAnimShowMode::Extras, UIPanelAnimHideMode::Extras, 0.2f, 0.2f))
///         .With(UIPanelAnimExtraAttribute("WhiteBoard", "BlackBoard", 0.95f));
#pragma once

#include <string>

#include "core/Core.h"
#include "core/panels/UILayer.h"
#include "core/panels/UIPanelAnimMode.h"
#include "engine/async/Ease.h"
#include "engine/base/Reflect.h"
#include "engine/base/TypeInfo.h"

namespace Core {

/// The layer that the panel is meant for. The bake makes the panel registry from these (by the field "layer");
/// the registry carries the layer that counts when the game runs.
struct UIPanelLayerAttribute final : Engine::Attribute {
    explicit UIPanelLayerAttribute(UILayer layer) : Layer(layer) {}
    static void Reflect(TypeBuilder<UIPanelLayerAttribute>& type);

    UILayer Layer;
};

/// Durations in seconds.
struct UIPanelAnimParamAttribute final : Engine::Attribute {
    UIPanelAnimParamAttribute(UIPanelAnimShowMode showMode, UIPanelAnimHideMode hideMode, float showDuration = 0.3f,
                              float hideDuration = 0.3f, Ease showEase = Ease::Linear, Ease hideEase = Ease::Linear)
        : ShowMode(showMode),
          ShowDuration(showDuration),
          ShowEase(showEase),
          HideMode(hideMode),
          HideDuration(hideDuration),
          HideEase(hideEase) {}
    static void Reflect(TypeBuilder<UIPanelAnimParamAttribute>& type);

    UIPanelAnimShowMode ShowMode;
    float ShowDuration;
    Ease ShowEase;
    UIPanelAnimHideMode HideMode;
    float HideDuration;
    Ease HideEase;
};

/// The boards of the `Extras` animations, by child path below the panel: the card that grows and the backdrop that
/// darkens to `BlackAlpha`. Read only when both modes are `Extras`; an empty path means no such board.
struct UIPanelAnimExtraAttribute final : Engine::Attribute {
    UIPanelAnimExtraAttribute(std::string whiteBoard, std::string blackBoard, float blackAlpha = 0.95f)
        : WhiteBoard(std::move(whiteBoard)), BlackBoard(std::move(blackBoard)), BlackAlpha(blackAlpha) {}
    static void Reflect(TypeBuilder<UIPanelAnimExtraAttribute>& type);

    std::string WhiteBoard;
    std::string BlackBoard;
    float BlackAlpha;
};

/// The attribute that the type itself declares, ignoring its bases; null when it declares none.
template <std::derived_from<Engine::Attribute> A>
const A* OwnAttribute(const Engine::TypeInfo& type) {
    for (const auto& attribute : type.Attributes) {
        if (const auto* match = dynamic_cast<const A*>(attribute.get())) return match;
    }
    return nullptr;
}

}  // namespace Core
