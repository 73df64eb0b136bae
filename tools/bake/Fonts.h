/// The typefaces that the game's text is set in. They come from the system's font packages, not from content/.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Json.h"

namespace Bake {

struct SystemFont {
    /// How a person names it.
    std::string Label;
    /// Its address, and so its baked file's name, with `Extension`.
    std::string Address;
    std::string Extension;
    /// The file that the package installs.
    std::string FileName;
    /// What fc-match is asked for.
    std::string Pattern;
    /// The package that brings it.
    std::string Package;
};

/// Quicksand Bold, then WenQuanYi Micro Hei for what it lacks (Chinese).
const std::vector<SystemFont>& SystemFonts();

/// Where the fonts are looked for first: the system's font folders.
std::vector<Engine::Path> DefaultFontFolders();

/// The file of the font: the first of that name below one of the folders, or else the one that fc-match gives
/// when it has that name.
std::optional<Engine::Path> FindFont(const SystemFont& font, const std::vector<Engine::Path>& folders,
                                     bool askFontconfig);

/// The address of the font that text is set in.
inline constexpr const char* TextFontAddress = "Quicksand";

/// The ".font" description of that font: its face, bold face and fallbacks.
Engine::Json TextFontDescription();

}  // namespace Bake
