/*
 * Applies the chosen fit to the fitter's own rectangle, one axis per layout pass, through one
 * shared helper. The size comes from LayoutUtility, so the object's layout inputs must be worked
 * out before either pass runs.
 */
#include "engine/ui/layout/ContentSizeFitter.h"

#include "engine/base/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace Engine {

namespace {

void Fit(const Component& fitter, ContentSizeFitter::FitMode mode, RectTransform::Axis axis) {
    // Returns before the rectangle is looked up, so an axis left unconstrained keeps its size and
    // raises no error.
    if (mode == ContentSizeFitter::FitMode::Unconstrained) return;
    auto* rect = dynamic_cast<RectTransform*>(&fitter.GetTransform());
    if (!rect) throw Error("the content size fitter on '{}' needs a RectTransform", fitter.GetObject().FullPath());
    const float size = mode == ContentSizeFitter::FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                                   : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace

void ContentSizeFitter::Reflect(TypeBuilder<ContentSizeFitter>& type) {
    type.Base<Component>()
        .Field("horizontalFit", &ContentSizeFitter::_horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::_verticalFit);
}

void ContentSizeFitter::SetLayoutHorizontal() {
    Fit(*this, _horizontalFit, RectTransform::Axis::Horizontal);
}

// Kept apart from the width because the preferred height may depend on it.
void ContentSizeFitter::SetLayoutVertical() {
    Fit(*this, _verticalFit, RectTransform::Axis::Vertical);
}

}  // namespace Engine
