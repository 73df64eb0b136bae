#include "core/extensions/ColorExtension.h"

#include "engine/ui/text/RichText.h"

namespace Core {

Color ColorExtension::HtmlStringToColor(std::string_view htmlString) {
    if (const auto color = Color::FromHex(htmlString)) return *color;
    if (const auto color = RichText::NamedColor(htmlString)) return *color;
    return Color::Black();
}

}  // namespace Core
