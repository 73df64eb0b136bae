/// Text with inline style tags, split into characters that each know their style.
///
///     <color=#ee5586>pink</color>  <color=red>named</color>  <b>bold</b>  <i>slanted</i>
///     <size=40>absolute</size>  <size=150%>relative</size>  <size=+8>larger</size>  <noparse><b></noparse>
///
/// Tags nest, and a closing tag ends the innermost open tag of its kind. A tag that is unknown, malformed or closes
/// nothing is shown as text; a tag left open lasts to the end.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace Engine {

/// How some characters differ from the label that shows them.
struct TextStyle {
    /// None: the label's own colour.
    std::optional<Color> Tint;
    bool Bold = false;
    bool Italic = false;
    /// The size is `SizeScale` times the label's size, plus `SizeOffset` in the label's units.
    float SizeScale = 1;
    float SizeOffset = 0;

    /// Never below one unit, so that a run of "<size=-50>" cannot turn text inside out.
    float Size(float labelSize) const { return std::max(1.0f, SizeScale * labelSize + SizeOffset); }

    bool operator==(const TextStyle&) const = default;
};

struct RichText {
    /// What is shown: the text without its tags, as code points.
    std::u32string Characters;
    /// One for each character.
    std::vector<TextStyle> Styles;

    /// With `tags` false, every character is shown as written.
    static RichText Parse(std::string_view text, bool tags = true);
    /// The colours that `<color=...>` knows by name, such as "red" or "orange". Null for another name.
    static std::optional<Color> NamedColor(std::string_view name);
};

}  // namespace Engine
