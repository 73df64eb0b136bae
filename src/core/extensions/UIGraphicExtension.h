/// A UI graphic's alpha and an image's fill, in the fluent form of the extension library.
#pragma once

#include <concepts>

#include "core/Core.h"
#include "core/extensions/Receivers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace Core {

struct UIGraphicExtension {
    /// Keeps the colour and sets its alpha.
    template <std::derived_from<Graphic> G>
    static G& ColorAlpha(G& selfGraphic, float alpha) {
        Detail::Live(selfGraphic).SetColor(selfGraphic.GetColor().WithAlpha(alpha));
        return selfGraphic;
    }

    /// The part of a filled image that shows, 0 to 1.
    static Image& FillAmount(Image& selfImage, float fillAmount) {
        Detail::Live(selfImage).SetFillAmount(fillAmount);
        return selfImage;
    }
};

}  // namespace Core
