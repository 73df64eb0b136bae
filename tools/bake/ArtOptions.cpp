/*
 * Turns YAML bake options into one ArtOptions. FrontMatter lifts a drawing's own options out of a
 * comment in its SVG text, CheckOptionKeys tests a source's keys, and ResolveArtOptions lays the
 * sources over each other in the order given, handing the larger values to the Read helpers. Bad
 * input goes to Fail with the file and node at fault, and the code after such a call relies on it
 * not returning.
 */
#include "bake/ArtOptions.h"

#include <algorithm>

#include "bake/Yaml.h"
#include "engine/base/FieldCodec.h"

namespace Bake {

namespace {

double Number(const OptionSource& source, const YAML::Node& node, std::string_view what) {
    const Engine::Json value = YamlToJson(node, source.File);
    // Written as a negated "above 0" so that NaN is turned down too, which a test for "0 or less"
    // would let through.
    if (!value.is_number() || !(value.get<double>() > 0)) Fail(source.File, node, "{} must be a number above 0", what);
    return value.get<double>();
}

// Only [x, y] writes PivotFraction. A later "origin" or "center" changes the mode and leaves an
// earlier fraction in place, so the fraction means something only in Fraction mode.
void ReadPivot(ArtOptions& options, const OptionSource& source, const YAML::Node& node) {
    if (node.IsScalar() && node.Scalar() == "origin") {
        options.Pivot = ArtOptions::PivotMode::Origin;
    } else if (node.IsScalar() && node.Scalar() == "center") {
        options.Pivot = ArtOptions::PivotMode::Center;
    } else {
        const Engine::Json value = YamlToJson(node, source.File);
        if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
            Fail(source.File, node, "a pivot is origin, center or [x, y]");
        }
        options.Pivot = ArtOptions::PivotMode::Fraction;
        options.PivotFraction = {value[0].get<float>(), value[1].get<float>()};
    }
}

void ReadBorder(ArtOptions& options, const OptionSource& source, const YAML::Node& node) {
    const Engine::Json value = YamlToJson(node, source.File);
    const bool isList = value.is_array() && value.size() == 4 &&
                        std::ranges::all_of(value, [](const Engine::Json& side) { return side.is_number(); });
    if (!value.is_number() && !isList) Fail(source.File, node, "a border is one number or [left, bottom, right, top]");
    Engine::ReadValue(value, options.Border);
    // The sign is tested after reading, so the single number and the list pass the same check.
    // Unlike a scale, a border may be 0.
    for (int side = 0; side < 4; ++side) {
        if (options.Border[side] < 0) Fail(source.File, node, "a border cannot be below 0");
    }
}

void ReadVariants(ArtOptions& options, const OptionSource& source, const YAML::Node& node) {
    if (!node.IsMap()) Fail(source.File, node, "variants map output names to stylesheets");
    // A later source replaces the whole list: after {a, b}, a source that gives {c} leaves only c.
    options.Variants.clear();
    for (const auto& entry : node) {
        const std::string name = ScalarText(entry.first, source.File, "a variant's name");
        std::string css = entry.second.IsNull() ? "" : ScalarText(entry.second, source.File, "a stylesheet");
        // A value such as "dark.css" names a file in the source's own folder, while one with a
        // brace, such as "a{fill:red}", is the stylesheet text itself. A null value gives an empty
        // stylesheet.
        if (css.ends_with(".css") && css.find('{') == std::string::npos) {
            const Engine::Path file = source.Folder / css;
            std::error_code failure;
            if (!std::filesystem::is_regular_file(file, failure)) {
                Fail(source.File, entry.second, "there is no stylesheet {} beside it", css);
            }
            css = Engine::Files::Read(file);
        }
        // The list was emptied above, so this catches a repeat within one map and not a name that
        // an earlier source also used.
        if (std::ranges::any_of(options.Variants, [&](const auto& known) { return known.Name == name; })) {
            Fail(source.File, entry.first, "the variant '{}' is given twice", name);
        }
        options.Variants.push_back({name, std::move(css)});
    }
}

void ReadLayers(ArtOptions& options, const OptionSource& source, const YAML::Node& node) {
    // Both fields are reset first, so "layers: false" undoes what an earlier source asked for, and
    // a list or map replaces "true".
    options.AllLayers = false;
    options.Layers.clear();
    if (node.IsScalar()) {
        const Engine::Json value = YamlToJson(node, source.File);
        if (!value.is_boolean()) Fail(source.File, node, "layers are true, false, a list of ids or a map of them");
        options.AllLayers = value.get<bool>();
    } else if (node.IsSequence()) {
        for (const YAML::Node& id : node) {
            const std::string text = ScalarText(id, source.File, "a layer's id");
            // In a plain list the id serves as the layer's name as well.
            options.Layers.push_back({text, text});
        }
    } else if (node.IsMap()) {
        for (const auto& entry : node) {
            options.Layers.push_back({ScalarText(entry.first, source.File, "a layer's id"),
                                      ScalarText(entry.second, source.File, "a layer's name")});
        }
    } else {
        Fail(source.File, node, "layers are true, false, a list of ids or a map of them");
    }
}

}  // namespace

// Only a folder's file may hold "files". ResolveArtOptions passes over keys it does not know, so a
// misspelt key is reported here or not at all.
void CheckOptionKeys(const OptionSource& source, bool isFolderFile) {
    if (source.Map.IsNull()) return;
    if (isFolderFile) {
        CheckKeys(source.Map, source.File,
                  {"scale", "pixelsPerUnit", "pivot", "border", "variants", "layers", "readable", "files"},
                  "bake options");
    } else {
        CheckKeys(source.Map, source.File,
                  {"scale", "pixelsPerUnit", "pivot", "border", "variants", "layers", "readable"},
                  "a drawing's options");
    }
}

// Later sources win key by key: with scale 2 and a pivot in the first and scale 3 in the second,
// the result has scale 3 and the first one's pivot.
ArtOptions ResolveArtOptions(const std::vector<OptionSource>& sources) {
    ArtOptions options;
    for (const OptionSource& source : sources) {
        if (source.Map.IsNull()) continue;
        for (const auto& entry : source.Map) {
            const std::string key = entry.first.Scalar();
            const YAML::Node& value = entry.second;
            if (key == "scale") {
                options.Scale = Number(source, value, "a scale");
            } else if (key == "pixelsPerUnit") {
                options.PixelsPerUnit = Number(source, value, "pixels per unit");
            } else if (key == "pivot") {
                ReadPivot(options, source, value);
            } else if (key == "border") {
                ReadBorder(options, source, value);
            } else if (key == "variants") {
                ReadVariants(options, source, value);
            } else if (key == "layers") {
                ReadLayers(options, source, value);
            } else if (key == "readable") {
                const Engine::Json flag = YamlToJson(value, source.File);
                if (!flag.is_boolean()) Fail(source.File, value, "readable is true or false");
                options.Readable = flag.get<bool>();
            }
        }
    }
    return options;
}

std::optional<OptionSource> FrontMatter(std::string_view svg, const std::string& file, const Engine::Path& folder) {
    const std::size_t root = svg.find("<svg");
    std::size_t at = 0;
    // Only comments that open before the root element count, and the first that starts with
    // "bake:" is taken. Without a root, find gives npos and every comment qualifies.
    while ((at = svg.find("<!--", at)) != std::string_view::npos && at < root) {
        const std::size_t end = svg.find("-->", at);
        if (end == std::string_view::npos) return std::nullopt;
        std::string_view body = svg.substr(at + 4, end - at - 4);
        const std::size_t start = body.find_first_not_of(" \t\r\n");
        if (start != std::string_view::npos && body.substr(start).starts_with("bake:")) {
            // Skips the comment opener (4), the leading blanks and "bake:" (5): for "<!-- bake:"
            // at 0 that is 0 + 4 + 1 + 5 = 10.
            const std::size_t offset = at + 4 + start + 5;
            // Blank lines before the text keep the parser's line numbers those of the drawing.
            const auto lines = static_cast<std::size_t>(std::count(svg.begin(), svg.begin() + offset, '\n'));
            std::string text(lines, '\n');
            text += svg.substr(offset, end - offset);
            OptionSource source{file, folder, ParseYaml(text, file)};
            // Empty front matter is allowed: it comes back as a source with a null map, which the
            // functions above skip.
            if (!source.Map.IsNull() && !source.Map.IsMap()) Fail(file, source.Map, "front matter must be a map");
            return source;
        }
        at = end + 3;
    }
    return std::nullopt;
}

}  // namespace Bake
