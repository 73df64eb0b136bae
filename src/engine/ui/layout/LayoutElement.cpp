/*
 * Registers the element's settings by name for reflection; the rest of the class is in its header.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/base/TypeBuilder.h"

namespace Engine {

// Plain fields are enough because the setters only assign; a setter that gained a check would have
// to be registered as a property.
void LayoutElement::Reflect(TypeBuilder<LayoutElement>& type) {
    type.Base<Component>()
        .Field("ignoreLayout", &LayoutElement::_ignoreLayout)
        .Field("minWidth", &LayoutElement::_minWidth)
        .Field("minHeight", &LayoutElement::_minHeight)
        .Field("preferredWidth", &LayoutElement::_preferredWidth)
        .Field("preferredHeight", &LayoutElement::_preferredHeight)
        .Field("flexibleWidth", &LayoutElement::_flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::_flexibleHeight)
        .Field("layoutPriority", &LayoutElement::_layoutPriority);
}

}  // namespace Engine
