/// How one sound of content/audio/ is made: a YAML recipe of layers, each rendered by a synthesiser and placed on a
/// timeline, then mixed, looped or cut, levelled and encoded. The sound's address is "Audio_" + the file's name.
///
///     # Brush.yaml: a soft swish of bristles, looped while the brush moves
///     length: 0.9              # seconds: the loop's period, or where a sound that does not loop ends
///     loop: true               # what rings past `length` is laid over the start, so the ends join up
///     channels: 1              # 1 (the default) or 2
///     level: -2                # dB against the common loudness (0)
///     effects: reverb 20       # sox effects over the whole mix
///     layers:
///       - sox: synth 0.45 pinknoise sinc 1500-7000 fade q 0.15 0.45 0.2   # what follows `sox -n OUT`
///         at: [0, [0.45, -2, 1.1]]   # start times; or [time, gain dB, rate] (a rate of 1.1 plays it faster)
///         gain: -3                   # dB
///         from: 0.5                  # seconds of its render left out at its start (the filters' warm-up)
///       - score: Theme.abc           # a score beside the recipe, played through the sound font
///         soundfont: TimGM6mb.sf2    # a file in /usr/share/sounds/sf2 (the default)
///         effects: highpass 40       # sox effects over this layer alone
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Files.h"

namespace Bake {

struct SoundRecipe {
    /// The rate of every sound that the bake makes, in frames a second.
    static constexpr int Rate = 44100;

    struct Placement {
        double Time = 0;
        double GainDb = 0;
        double Rate = 1;
    };

    struct Layer {
        /// The arguments that follow `sox -n OUT`; empty for a score.
        std::vector<std::string> Sox;
        /// The score's file, beside the recipe; empty for a synthesised layer.
        Engine::Path Score;
        Engine::Path SoundFont;
        std::vector<std::string> Effects;
        double GainDb = 0;
        /// Seconds cut from the start of its render.
        double From = 0;
        std::vector<Placement> At{{}};
        /// "file:line" of the layer, for messages.
        std::string Origin;
    };

    /// Seconds; none: as long as the mix.
    std::optional<double> Length;
    bool Loop = false;
    int Channels = 1;
    double LevelDb = 0;
    std::vector<std::string> Effects;
    std::vector<Layer> Layers;
};

/// Where sound fonts named by their file alone are found.
inline constexpr const char* SoundFontFolder = "/usr/share/sounds/sf2";
inline constexpr const char* DefaultSoundFont = "TimGM6mb.sf2";

/// Reads a recipe; `file` names it in messages, `folder` is where its scores lie. Throws "file:line: reason" for
/// an unknown key, a bad value or a score that is not there.
SoundRecipe ReadSoundRecipe(const std::string& text, const std::string& file, const Engine::Path& folder);

}  // namespace Bake
