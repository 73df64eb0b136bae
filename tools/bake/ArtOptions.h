/// How one SVG file is baked. A `bake.yaml` in its folder or any folder above gives options for every drawing
/// below it, the nearer file winning; its "files" map gives them for single drawings; and a drawing may carry its
/// own as front matter, a comment before its <svg> tag that starts with "bake:".
///
///     scale: 2                  # pixels per SVG unit (1)
///     pixelsPerUnit: 200        # texels per world unit (100 × scale: 100 SVG units are one world unit)
///     pivot: center             # origin (the drawing's (0, 0), so a layer stays where it was drawn), center,
///                               # or [x, y] as a fraction of the cropped picture from its bottom-left corner
///     border: [24, 24, 24, 24]  # the 9-slice border in SVG units: left, bottom, right, top (or one number)
///     variants:                 # one output a name, each with a stylesheet: inline CSS or a .css file beside
///       Card_Rose: "rect { fill: #ffa3bb !important; }"
///       Card_Mint: mint.css
///     layers: true              # each <g id> directly inside <svg> as a sprite of its own; or a list of ids,
///                               # or a map from id to the name of its output
///     readable: true            # the game keeps the sprite's pixels to read or paint them (false)
///     files:
///       Card.svg: {border: 40}
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <yaml-cpp/yaml.h>

#include "engine/base/Files.h"
#include "engine/base/Math.h"

namespace Bake {

struct ArtOptions {
    enum class PivotMode { Origin, Center, Fraction };

    struct Variant {
        std::string Name;
        std::string Css;
    };

    struct Layer {
        std::string Id;
        /// Added to the output's name after a "_".
        std::string Name;
    };

    double Scale = 1;
    std::optional<double> PixelsPerUnit;
    PivotMode Pivot = PivotMode::Origin;
    Engine::Vec2 PivotFraction{0.5f};
    /// In SVG units: left, bottom, right, top.
    Engine::Vec4 Border{0};
    /// Empty: one output, the drawing as it is.
    std::vector<Variant> Variants;
    bool AllLayers = false;
    /// Empty unless layers are listed.
    std::vector<Layer> Layers;
    /// The game keeps the pixels in memory, for a sprite that it reads or paints.
    bool Readable = false;

    double TexelsPerUnit() const { return PixelsPerUnit.value_or(100 * Scale); }
};

/// One map of options and where it was written.
struct OptionSource {
    /// As messages name it.
    std::string File;
    /// Where the .css files that it names lie.
    Engine::Path Folder;
    YAML::Node Map;
};

/// Lays the sources over each other in order. Throws "file:line: reason" for an unknown key or a bad value.
ArtOptions ResolveArtOptions(const std::vector<OptionSource>& sources);

/// Throws unless every key is an option (or "files", when `isFolderFile`).
void CheckOptionKeys(const OptionSource& source, bool isFolderFile);

/// The drawing's front matter, if it has one. `file` names the drawing in messages; lines are the drawing's.
std::optional<OptionSource> FrontMatter(std::string_view svg, const std::string& file, const Engine::Path& folder);

}  // namespace Bake
