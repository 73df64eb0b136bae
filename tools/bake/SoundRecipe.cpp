/*
 * Turns a recipe's YAML text into a `SoundRecipe`, refusing values that the renderer could not
 * use. `ReadSoundRecipe` takes the keys of the whole sound in turn and hands each entry of
 * `layers` to `ReadLayer`, which hands its starts to `ReadPlacement`. The first fault ends the
 * reading through `Fail`, so a recipe that is returned has passed these checks. SoundRender.cpp
 * counts on them where it divides by a rate, turns seconds into unsigned frames or dereferences a
 * loop's length. Keys left out keep the defaults of the struct.
 */
#include "bake/SoundRecipe.h"

#include <cmath>
#include <sstream>

#include "bake/Yaml.h"

namespace Bake {

namespace {

// Accepts the text only when `stod` uses all of it and the value is finite: "12ab" stops after 2
// of 4 characters, "nan" parses but is not finite, and "1e999" throws out of range.
double Number(const YAML::Node& node, const std::string& file, std::string_view what) {
    const std::string text = ScalarText(node, file, what);
    try {
        std::size_t used = 0;
        const double value = std::stod(text, &used);
        if (used == text.size() && std::isfinite(value)) return value;
    } catch (const std::exception&) {
    }
    // Outside the `try`, so that the catch above cannot swallow what it throws. No return follows,
    // so `Fail` must not come back.
    Fail(file, node, "{} is a number, not '{}'", what, text);
}

/// sox's arguments split at white space; none of them needs quoting.
std::vector<std::string> Words(const YAML::Node& node, const std::string& file, std::string_view what) {
    std::istringstream stream(ScalarText(node, file, what));
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

SoundRecipe::Placement ReadPlacement(const YAML::Node& node, const std::string& file) {
    if (node.IsScalar()) return {.Time = Number(node, file, "a start time")};
    if (!node.IsSequence() || node.size() < 1 || node.size() > 3) {
        Fail(file, node, "a placement is a time, or [time, gain dB, rate]");
    }
    SoundRecipe::Placement placement{.Time = Number(node[0], file, "a start time")};
    if (node.size() > 1) placement.GainDb = Number(node[1], file, "a gain");
    if (node.size() > 2) placement.Rate = Number(node[2], file, "a rate");
    // `Place` divides by the rate. It stays 1 unless a third entry was read, so `node[2]` exists
    // whenever this fails.
    if (placement.Rate <= 0) Fail(file, node[2], "a rate is above 0");
    return placement;
}

SoundRecipe::Layer ReadLayer(const YAML::Node& node, const std::string& file, const Engine::Path& folder) {
    CheckKeys(node, file, {"sox", "score", "soundfont", "effects", "gain", "from", "at"}, "a layer");
    SoundRecipe::Layer layer{.Origin = Origin(file, node)};
    // Equal means both keys or neither; past this line exactly one of them is there, and the
    // `else` below may read `score` unchecked.
    if (node["sox"].IsDefined() == node["score"].IsDefined()) Fail(file, node, "a layer has either sox or score");
    if (const YAML::Node sox = node["sox"]) {
        layer.Sox = Words(sox, file, "sox");
        if (layer.Sox.empty()) Fail(file, sox, "sox needs effects to make a sound, such as synth");
        if (node["soundfont"]) Fail(file, node["soundfont"], "a sound font is for a score");
    } else {
        const std::string score = ScalarText(node["score"], file, "a score");
        layer.Score = folder / score;
        std::error_code failure;
        if (!std::filesystem::is_regular_file(layer.Score, failure)) {
            Fail(file, node["score"], "there is no score {} beside it", score);
        }
        const std::string font =
            node["soundfont"] ? ScalarText(node["soundfont"], file, "a sound font") : DefaultSoundFont;
        // A bare name is looked up in `SoundFontFolder`, while an absolute path is taken as it
        // stands.
        layer.SoundFont = Engine::Path(font).is_absolute() ? Engine::Path(font) : Engine::Path(SoundFontFolder) / font;
        if (!std::filesystem::is_regular_file(layer.SoundFont, failure)) {
            // A font left out has no node to point at, so the message then gives the place of the
            // score.
            Fail(file, node["soundfont"] ? node["soundfont"] : node["score"],
                 "the sound font {} is missing (the package timgm6mb-soundfont gives {})", layer.SoundFont.string(),
                 DefaultSoundFont);
        }
    }
    if (node["effects"]) layer.Effects = Words(node["effects"], file, "effects");
    if (node["gain"]) layer.GainDb = Number(node["gain"], file, "a gain");
    if (const YAML::Node from = node["from"]) {
        layer.From = Number(from, file, "from");
        if (layer.From < 0) Fail(file, from, "from is 0 s or later");
    }
    if (const YAML::Node at = node["at"]) {
        // The default holds one placement at 0 s, which would otherwise sound besides those
        // listed.
        layer.At.clear();
        if (at.IsScalar()) {
            layer.At.push_back(ReadPlacement(at, file));
        } else if (at.IsSequence() && at.size() > 0) {
            // Each entry is a placement of its own: `[0, 0.5]` is two starts, but `[[0, 0.5]]` is
            // one start at 0 s with 0.5 dB of gain.
            for (const YAML::Node& entry : at) layer.At.push_back(ReadPlacement(entry, file));
        } else {
            Fail(file, at, "at is a start time or a list of placements");
        }
        for (const SoundRecipe::Placement& placement : layer.At) {
            if (placement.Time < 0) Fail(file, at, "a layer starts at 0 s or later");
        }
    }
    return layer;
}

}  // namespace

SoundRecipe ReadSoundRecipe(const std::string& text, const std::string& file, const Engine::Path& folder) {
    const YAML::Node root = ParseYaml(text, file);
    CheckKeys(root, file, {"length", "loop", "channels", "level", "effects", "layers"}, "a sound");
    SoundRecipe recipe;
    if (const YAML::Node length = root["length"]) {
        recipe.Length = Number(length, file, "length");
        // `Wrap` takes frame numbers modulo the length, so a loop must round to at least one
        // frame, here 1/44100 s. Zero and negative lengths fail here too.
        if (*recipe.Length * SoundRecipe::Rate < 1) Fail(file, length, "a sound lasts more than a frame");
    }
    if (const YAML::Node loop = root["loop"]) {
        const std::string value = ScalarText(loop, file, "loop");
        if (value != "true" && value != "false") Fail(file, loop, "loop is true or false");
        recipe.Loop = value == "true";
    }
    // `RenderSound` dereferences the length of a loop without asking. `loop` is known to exist
    // here, since `Loop` is false without it.
    if (recipe.Loop && !recipe.Length) Fail(file, root["loop"], "a loop needs its length");
    if (const YAML::Node channels = root["channels"]) {
        const double count = Number(channels, file, "channels");
        if (count != 1 && count != 2) Fail(file, channels, "a sound has 1 or 2 channels");
        recipe.Channels = static_cast<int>(count);
    }
    if (root["level"]) recipe.LevelDb = Number(root["level"], file, "level");
    if (root["effects"]) recipe.Effects = Words(root["effects"], file, "effects");
    const YAML::Node layers = root["layers"];
    if (!layers || !layers.IsSequence() || layers.size() == 0) Fail(file, root, "a sound has a list of layers");
    for (const YAML::Node& layer : layers) recipe.Layers.push_back(ReadLayer(layer, file, folder));
    return recipe;
}

}  // namespace Bake
