/// Sizes its own rectangle to what its content reports (a layout group or a label on the same object): the content
/// of a scroll view grows with its list.
#pragma once

#include "engine/base/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace Engine {

class RectTransform;

class ContentSizeFitter final : public Component, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    static void Reflect(TypeBuilder<ContentSizeFitter>& type);

    FitMode HorizontalFit() const { return _horizontalFit; }
    void SetHorizontalFit(FitMode mode) { _horizontalFit = mode; }
    FitMode VerticalFit() const { return _verticalFit; }
    void SetVerticalFit(FitMode mode) { _verticalFit = mode; }

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
};

}  // namespace Engine
