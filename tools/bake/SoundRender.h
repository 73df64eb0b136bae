/// Makes the sounds of content/audio/: renders a recipe's layers through sox, abc2midi and fluidsynth, mixes them,
/// loops or cuts the mix, brings it to the common loudness under a ceiling, and encodes it as Ogg Vorbis.
///
/// Loudness is the RMS level of the loudest 0.4 s (of the whole sound when it is shorter), so that a click and a
/// hum that are heard as equally loud get equal numbers, whatever silence follows the click. Every sound is made
/// at `TargetLoudnessDb` plus its recipe's level; a limiter keeps its peaks at `CeilingDb`, and the decoded result
/// is checked against `MaxPeakDb`, the encoder's own overshoot included.
///
/// A loop is made circular: what rings past its length is laid over its start, and levelling and limiting wrap
/// around too, so the last frame leads into the first as any frame leads into the next.
#pragma once

#include <string>
#include <string_view>

#include "bake/SoundRecipe.h"
#include "engine/base/Files.h"

namespace Bake {

inline constexpr double TargetLoudnessDb = -18;
inline constexpr double CeilingDb = -1.5;
inline constexpr double MaxPeakDb = -0.5;
inline constexpr double LoudnessWindow = 0.4;

struct SoundMeasure {
    double Seconds = 0;
    /// Of the decoded sound, in dB against full scale.
    double PeakDb = -200;
    double LoudnessDb = -200;
};

struct BakedSound {
    Engine::Bytes Ogg;
    SoundMeasure Measure;
};

/// The programs that the stage runs, and the package that gives each.
struct SoundTool {
    const char* Program;
    const char* Package;
};
inline constexpr SoundTool SoundTools[] = {{"sox", "sox"}, {"abc2midi", "abcmidi"}, {"fluidsynth", "fluidsynth"}};

/// Changes when a program of the stage is replaced (by its size and time), so that its sounds are made again.
std::string SoundToolIdentity();

/// Sounds kept by the key of what they were made from, in a folder that several bakes may share.
class SoundCache {
public:
    /// An empty folder keeps nothing.
    explicit SoundCache(Engine::Path folder) : _folder(std::move(folder)) {}

    /// The key of a recipe: its text, the scores and sound fonts that it names, and the tools.
    static std::string KeyOf(const SoundRecipe& recipe, std::string_view recipeText, std::string_view tools);

    /// `rendered` is set when the sound had to be made. Throws "file: reason" when a program fails.
    BakedSound Render(const SoundRecipe& recipe, const std::string& key, const std::string& file, bool& rendered) const;

private:
    Engine::Path _folder;
};

/// Makes the sound without a cache.
BakedSound RenderSound(const SoundRecipe& recipe, const std::string& file);

}  // namespace Bake
