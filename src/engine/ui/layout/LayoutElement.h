/// Overrides the layout sizes of its object, or takes it out of its parent's layout. Sizes left at -1 leave the
/// others' opinions standing; its priority of 1 beats the graphics' own.
#pragma once

#include "engine/base/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace Engine {

class LayoutElement final : public Component, public ILayoutElement, public ILayoutIgnorer {
public:
    static void Reflect(TypeBuilder<LayoutElement>& type);

    bool IgnoreLayout() const override { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { _ignoreLayout = ignore; }

    float MinWidth() const override { return _minWidth; }
    void SetMinWidth(float size) { _minWidth = size; }
    float PreferredWidth() const override { return _preferredWidth; }
    void SetPreferredWidth(float size) { _preferredWidth = size; }
    float FlexibleWidth() const override { return _flexibleWidth; }
    void SetFlexibleWidth(float size) { _flexibleWidth = size; }
    float MinHeight() const override { return _minHeight; }
    void SetMinHeight(float size) { _minHeight = size; }
    float PreferredHeight() const override { return _preferredHeight; }
    void SetPreferredHeight(float size) { _preferredHeight = size; }
    float FlexibleHeight() const override { return _flexibleHeight; }
    void SetFlexibleHeight(float size) { _flexibleHeight = size; }
    int LayoutPriority() const override { return _layoutPriority; }
    void SetLayoutPriority(int priority) { _layoutPriority = priority; }

private:
    float _minWidth = -1, _preferredWidth = -1, _flexibleWidth = -1;
    float _minHeight = -1, _preferredHeight = -1, _flexibleHeight = -1;
    int _layoutPriority = 1;
    bool _ignoreLayout = false;
};

}  // namespace Engine
