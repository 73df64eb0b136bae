/*
 * Renders a `SoundRecipe` to Ogg Vorbis with outside programs and keeps the results by key.
 * `RenderSound` has each layer made as raw floats in a `WorkFolder`, adds it to one mix at its
 * placements, applies the effects of the whole, wraps or trims to length, sets the loudness, then
 * limits and encodes until the decoded peak is allowed. That order matters: wrapping and fading
 * change the loudness, and the gain decides what the limiter has to hold. `SoundCache::Render`
 * puts a lookup in front of this, under a key such as `KeyOf` makes.
 */
#include "bake/SoundRender.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <deque>

#include <unistd.h>

#include "bake/Hash.h"
#include "bake/Subprocess.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Error.h"
#include "engine/base/Json.h"

namespace Bake {

namespace {

/// Raise it when the same recipe would sound different.
constexpr std::string_view SoundVersion = "1";
/// Fades that keep a sound that does not loop from clicking where it starts and ends.
constexpr double EdgeFadeIn = 0.001;
// 0.004 s is 176 frames at 44100 a second, against 44 for the fade at the start.
constexpr double EdgeFadeOut = 0.004;
/// The limiter looks this far ahead, and lets go over `LimiterRelease` (time to close two thirds of the way).
constexpr double LimiterLookahead = 0.003;
constexpr double LimiterRelease = 0.08;
// Neither this nor the fade and limiter constants go into `SoundCache::KeyOf`, so a change to one
// of them needs a new `SoundVersion` or old entries stay in use.
constexpr const char* VorbisQuality = "5";

// For amplitudes, hence the 20: -6 dB is a factor of about 0.5, and 20 dB is 10.
double DbToGain(double decibels) {
    return std::pow(10.0, decibels / 20);
}

// Silence has no logarithm; -200 stands for it, so that callers can compare and store a finite
// number.
double GainToDb(double gain) {
    return gain > 0 ? 20 * std::log10(gain) : -200.0;
}

// Sound in memory, as floats that may go past full scale until `Limit` has run. A frame is one
// sample for each channel, so in stereo frame 3 lies at samples 6 and 7. `Samples` must hold whole
// frames, and `Channels` must not be 0.
struct Signal {
    int Channels = 1;
    /// Interleaved.
    std::vector<float> Samples;

    std::size_t Frames() const { return Samples.size() / static_cast<std::size_t>(Channels); }
    float& At(std::size_t frame, int channel) { return Samples[frame * static_cast<std::size_t>(Channels) + channel]; }
    float At(std::size_t frame, int channel) const {
        return Samples[frame * static_cast<std::size_t>(Channels) + channel];
    }
};

// Rounds to the nearest frame: 0.003 s is 132.3, so 132. Seconds must not be negative, as the
// result is unsigned; `ReadSoundRecipe` sees to that for the times in a recipe.
std::size_t FramesOf(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * SoundRecipe::Rate));
}

/// A folder of its own for one sound's intermediate files, gone with it.
class WorkFolder {
public:
    WorkFolder() {
        static std::atomic<unsigned> counter = 0;
        // The process number keeps processes apart and the counter keeps the threads of one
        // process apart, so fixed names such as "mix.f32" cannot collide inside.
        _path = std::filesystem::temp_directory_path() /
                ("bake-sound-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(_path);
    }
    ~WorkFolder() {
        // The overload with an error code does not throw when a removal fails, which matters while
        // an exception is already unwinding through here.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    // A copy would delete the folder while the other object still used it.
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    const Engine::Path& Path() const { return _path; }
    Engine::Path operator/(const std::string& name) const { return _path / name; }

private:
    Engine::Path _path;
};

/// Runs a program of the stage; a failure throws with the end of what the program said.
std::string Run(std::vector<std::string> arguments, const WorkFolder& folder, const std::string& origin) {
    const std::string program = arguments.front();
    if (!HasProgram(program)) {
        // A known program gets a message that names the package to install; others get the plain
        // one below.
        for (const SoundTool& tool : SoundTools) {
            if (program == tool.Program) {
                throw Engine::Error("{}: {} is missing: install the package {}", origin, program, tool.Package);
            }
        }
        throw Engine::Error("{}: {} is missing", origin, program);
    }
    const ProgramResult result = RunProgram(arguments, folder.Path());
    if (!result.IsOk()) {
        std::string said = result.Output;
        while (!said.empty() && std::isspace(static_cast<unsigned char>(said.back()))) said.pop_back();
        // The end is kept, not the start, as programs tend to give the reason for a failure last.
        if (said.size() > 400) said = "…" + said.substr(said.size() - 400);
        throw Engine::Error("{}: {} failed ({}): {}", origin, program, result.ExitCode, said);
    }
    return result.Output;
}

/// sox's raw form: 32-bit floats at the stage's rate.
std::vector<std::string> RawFormat(int channels) {
    return {"-t", "f32", "-r", std::to_string(SoundRecipe::Rate), "-c", std::to_string(channels)};
}

// Reads back what sox wrote in `RawFormat`. The file has no header, so the channel count must be
// the one it was written with. The division drops an incomplete last frame: 20 bytes of stereo are
// 5 floats, of which 4 are kept.
Signal ReadRaw(const Engine::Path& file, int channels) {
    const Engine::Bytes bytes = Engine::Files::Read(file);
    Signal signal{.Channels = channels};
    signal.Samples.resize(bytes.size() / sizeof(float) / static_cast<std::size_t>(channels) *
                          static_cast<std::size_t>(channels));
    std::memcpy(signal.Samples.data(), bytes.data(), signal.Samples.size() * sizeof(float));
    return signal;
}

void WriteRaw(const Engine::Path& file, const Signal& signal) {
    Engine::Files::Write(file, Engine::BytesView(reinterpret_cast<const char*>(signal.Samples.data()),
                                                 signal.Samples.size() * sizeof(float)));
}

/// sox clips what goes past full scale inside a chain, and only warns: here it fails, since the level is set
/// later and headroom costs nothing.
void RunSox(const std::vector<std::string>& arguments, const WorkFolder& folder, const std::string& origin) {
    const std::string said = Run(arguments, folder, origin);
    // sox still exits with success after clipping, so its output is the only sign. A message that
    // merely contains the word fails as well.
    if (said.find("clipped") != std::string::npos) {
        throw Engine::Error("{}: sox clipped samples; lower the level within the chain (gain -6): {}", origin,
                            said.substr(0, said.find('\n')));
    }
}

void Append(std::vector<std::string>& to, const std::vector<std::string>& words) {
    to.insert(to.end(), words.begin(), words.end());
}

// Gives the layer's own sound, before its gain and placements, in the channel count of the mix, so
// that `Place` can add them sample by sample. A synthesised layer comes straight from sox; a score
// goes from abc2midi to fluidsynth and then through sox, which brings it to the same raw form.
Signal RenderLayer(const SoundRecipe::Layer& layer, int channels, const WorkFolder& folder, std::size_t index) {
    const std::string name = "layer" + std::to_string(index);
    // The programs run inside the work folder, so names without a path are written there and read
    // back through `folder / raw`. For the same reason the score and the sound font are passed as
    // absolute paths.
    const std::string raw = name + ".f32";
    if (layer.Score.empty()) {
        // `-R` makes sox's random numbers the same on each run, so noise from one recipe comes out
        // alike, and `-D` turns off dither.
        std::vector<std::string> sox{
            "sox", "-R", "-D", "-n", "-r", std::to_string(SoundRecipe::Rate), "-c", std::to_string(channels)};
        sox.insert(sox.end(), {"-t", "f32", raw});
        Append(sox, layer.Sox);
        Append(sox, layer.Effects);
        RunSox(sox, folder, layer.Origin);
    } else {
        const std::string midi = name + ".mid", wave = name + ".wav";
        // abc2midi reports faults in a score without failing.
        const std::string said =
            Run({"abc2midi", std::filesystem::absolute(layer.Score).string(), "-o", midi}, folder, layer.Origin);
        // Warnings stop the bake too. The markers are tried in this order, so an "Error" is quoted
        // before an earlier "Warning", from the marker to the end of its line.
        for (std::string_view marker : {"Error", "error:", "Warning"}) {
            if (const auto at = said.find(marker); at != std::string::npos) {
                const auto end = said.find('\n', at);
                throw Engine::Error("{}: {}: {}", layer.Origin, layer.Score.filename().string(),
                                    said.substr(at, end == std::string::npos ? std::string::npos : end - at));
            }
        }
        Run({"fluidsynth", "-n", "-i", "-q", "-g", "0.3", "-r", std::to_string(SoundRecipe::Rate), "-O", "float", "-T",
             "wav", "-F", wave, std::filesystem::absolute(layer.SoundFont).string(), midi},
            folder, layer.Origin);
        std::vector<std::string> sox{"sox", "-R", "-D", wave};
        Append(sox, RawFormat(channels));
        sox.push_back(raw);
        // Effects follow the output file on sox's command line, so they have to be added last.
        Append(sox, layer.Effects);
        RunSox(sox, folder, layer.Origin);
    }
    Signal signal = ReadRaw(folder / raw, channels);
    // A `From` beyond the end leaves no frames, and `Place` then adds nothing.
    const std::size_t skipped = std::min(signal.Frames(), FramesOf(layer.From));
    signal.Samples.erase(signal.Samples.begin(),
                         signal.Samples.begin() + static_cast<std::ptrdiff_t>(skipped * channels));
    return signal;
}

/// Adds the layer at the placement, played at its rate (by linear interpolation) and gain.
void Place(Signal& mix, const Signal& layer, const SoundRecipe::Placement& placement, double layerGainDb) {
    const std::size_t frames = layer.Frames();
    if (frames == 0) return;
    // The last output frame must not read past the last input frame: 101 frames at rate 2 give 100
    // / 2 + 1 = 51, whose last reads frame 100. At rate 0.5 they give 201.
    const std::size_t outFrames =
        placement.Rate == 1 ? frames : static_cast<std::size_t>(static_cast<double>(frames - 1) / placement.Rate) + 1;
    const std::size_t start = FramesOf(placement.Time);
    // The mix grows with silence to hold the layer's end; a layer that ends earlier leaves its
    // length alone.
    if (mix.Frames() < start + outFrames) mix.Samples.resize((start + outFrames) * mix.Channels, 0.0f);
    const auto gain = static_cast<float>(DbToGain(placement.GainDb + layerGainDb));
    for (std::size_t i = 0; i < outFrames; ++i) {
        const double position = static_cast<double>(i) * placement.Rate;
        // At position 2.5 the value is halfway between frames 2 and 3. The clamps keep both
        // neighbours inside the layer, also at its last frame, where `above` equals `below`.
        const auto below = std::min(static_cast<std::size_t>(position), frames - 1);
        const std::size_t above = std::min(below + 1, frames - 1);
        const auto fraction = static_cast<float>(position - static_cast<double>(below));
        for (int c = 0; c < mix.Channels; ++c) {
            const float value = layer.At(below, c) + (layer.At(above, c) - layer.At(below, c)) * fraction;
            mix.At(start + i, c) += value * gain;
        }
    }
}

// Sends the signal through sox by way of raw files. The result may be longer or shorter than the
// input, as effects such as a reverb or a trim change the length; it is taken from the size of the
// file.
Signal ApplyEffects(const Signal& signal, const std::vector<std::string>& effects, const WorkFolder& folder,
                    const std::string& origin) {
    WriteRaw(folder / "mix.f32", signal);
    std::vector<std::string> sox{"sox", "-R", "-D"};
    Append(sox, RawFormat(signal.Channels));
    sox.push_back("mix.f32");
    Append(sox, RawFormat(signal.Channels));
    sox.push_back("effected.f32");
    Append(sox, effects);
    RunSox(sox, folder, origin);
    return ReadRaw(folder / "effected.f32", signal.Channels);
}

/// Lays every frame at or past `frames` over the start, round and round.
Signal Wrap(const Signal& signal, std::size_t frames) {
    Signal looped{.Channels = signal.Channels};
    looped.Samples.assign(frames * signal.Channels, 0.0f);
    // With `frames` 4, input frames 0, 4 and 8 all add up in frame 0. A signal shorter than the
    // loop leaves silence after it. `frames` must not be 0.
    for (std::size_t i = 0; i < signal.Frames(); ++i) {
        for (int c = 0; c < signal.Channels; ++c) looped.At(i % frames, c) += signal.At(i, c);
    }
    return looped;
}

/// Cut or padded to `frames`, with short fades at both ends.
Signal Trim(Signal signal, std::size_t frames) {
    signal.Samples.resize(frames * signal.Channels, 0.0f);
    const std::size_t in = std::min(frames, FramesOf(EdgeFadeIn));
    const std::size_t out = std::min(frames, FramesOf(EdgeFadeOut));
    // The gain runs from 0 at the first frame towards 1. In a sound shorter than both fades
    // together they overlap and multiply.
    for (std::size_t i = 0; i < in; ++i) {
        for (int c = 0; c < signal.Channels; ++c) signal.At(i, c) *= static_cast<float>(i) / static_cast<float>(in);
    }
    for (std::size_t i = 0; i < out; ++i) {
        const std::size_t at = frames - 1 - i;
        for (int c = 0; c < signal.Channels; ++c) signal.At(at, c) *= static_cast<float>(i) / static_cast<float>(out);
    }
    return signal;
}

/// Per frame: the mean square of its channels.
std::vector<double> FramePower(const Signal& signal) {
    std::vector<double> power(signal.Frames());
    for (std::size_t i = 0; i < power.size(); ++i) {
        double sum = 0;
        for (int c = 0; c < signal.Channels; ++c) sum += static_cast<double>(signal.At(i, c)) * signal.At(i, c);
        power[i] = sum / signal.Channels;
    }
    return power;
}

// The loudest stretch of `LoudnessWindow` seconds, as its mean square in dB, so that quiet tails
// and pauses do not pull the figure down. A steady 0.1 has a mean square of 0.01, which is -20 dB.
// A sound shorter than the window is measured whole; an empty or silent one gives -200.
double Loudness(const Signal& signal, bool isLoop) {
    const std::vector<double> power = FramePower(signal);
    const std::size_t frames = power.size();
    if (frames == 0) return -200;
    const std::size_t window = std::min(frames, FramesOf(LoudnessWindow));
    // Prefix sums over the sound, and once more round for a loop's windows that cross its end.
    const std::size_t span = isLoop ? frames + window : frames;
    std::vector<double> prefix(span + 1, 0.0);
    // `prefix[b] - prefix[a]` is the power of frames a to b - 1, so each window costs one
    // subtraction whatever its length.
    for (std::size_t i = 0; i < span; ++i) prefix[i + 1] = prefix[i] + power[i % frames];
    const std::size_t hop = std::max<std::size_t>(1, FramesOf(0.01));
    double loudest = 0;
    const std::size_t lastStart = isLoop ? frames - 1 : frames - window;
    for (std::size_t start = 0;; start += hop) {
        // Windows start every 441 frames, and the last start is pulled back to `lastStart` so that
        // the end is measured too: with a last start of 500 they begin at 0, 441 and 500.
        start = std::min(start, lastStart);
        loudest = std::max(loudest, (prefix[start + window] - prefix[start]) / static_cast<double>(window));
        if (start == lastStart) break;
    }
    // A factor of 10, not 20, because this is power and not amplitude.
    return loudest > 0 ? 10 * std::log10(loudest) : -200.0;
}

/// The sliding minimum of `values` over [i - radius, i + radius]; round the ends for a loop, else clamped.
std::vector<double> SlidingMin(const std::vector<double>& values, std::size_t radius, bool isLoop) {
    const auto count = static_cast<std::ptrdiff_t>(values.size());
    const auto r = static_cast<std::ptrdiff_t>(radius);
    const auto at = [&](std::ptrdiff_t i) {
        // `%` keeps the sign in C++: for 5 values, -1 gives -1, then 4 after adding the count,
        // then 4 again after the second `%`.
        if (isLoop) return values[static_cast<std::size_t>(((i % count) + count) % count)];
        return values[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(i, 0, count - 1))];
    };
    std::vector<double> result(values.size());
    // Candidates for the minimum, with both indices and values rising from front to back. A new
    // value drops those at the back that are no smaller, as they leave the window before it does.
    // The front is thus the minimum, and the whole pass takes linear time.
    std::deque<std::pair<std::ptrdiff_t, double>> window;
    for (std::ptrdiff_t i = -r; i < count + r; ++i) {
        const double value = at(i);
        while (!window.empty() && window.back().second >= value) window.pop_back();
        window.emplace_back(i, value);
        const std::ptrdiff_t centre = i - r;
        // The window around frame 0 is complete only once `i` has reached `radius`.
        if (centre < 0) continue;
        while (window.front().first < centre - r) window.pop_front();
        // 1, 0.5, 1, 1 with radius 1 becomes 0.5, 0.5, 0.5, 1: the dip widens by the radius on
        // both sides.
        result[static_cast<std::size_t>(centre)] = window.front().second;
    }
    return result;
}

/// The mean of `values` over [i - radius, i + radius], with the same ends as `SlidingMin`.
std::vector<double> SlidingMean(const std::vector<double>& values, std::size_t radius, bool isLoop) {
    const auto count = static_cast<std::ptrdiff_t>(values.size());
    const auto r = static_cast<std::ptrdiff_t>(radius);
    const auto at = [&](std::ptrdiff_t i) {
        if (isLoop) return values[static_cast<std::size_t>(((i % count) + count) % count)];
        return values[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(i, 0, count - 1))];
    };
    std::vector<double> result(values.size());
    double sum = 0;
    for (std::ptrdiff_t i = -r; i <= r; ++i) sum += at(i);
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        result[static_cast<std::size_t>(i)] = sum / static_cast<double>(2 * r + 1);
        // Moves the window on by one frame: the value entering on the right is added and the one
        // leaving on the left taken off.
        sum += at(i + r + 1) - at(i - r);
    }
    return result;
}

/// Keeps every sample within `ceiling` by a gain that falls smoothly ahead of a peak and rises again slowly.
/// The mean of minima over the same reach stays under each frame's own need, so no peak gets through.
void Limit(Signal& signal, double ceiling, bool isLoop) {
    const std::size_t frames = signal.Frames();
    if (frames == 0) return;
    std::vector<double> need(frames, 1.0);
    bool isOver = false;
    for (std::size_t i = 0; i < frames; ++i) {
        for (int c = 0; c < signal.Channels; ++c) {
            const double level = std::abs(signal.At(i, c));
            if (level > ceiling) {
                // The loudest channel decides for the frame, and all channels get the same gain,
                // so the balance between them stays. With a ceiling of 0.5, a sample at 0.8 needs
                // 0.625.
                need[i] = std::min(need[i], ceiling / level);
                isOver = true;
            }
        }
    }
    if (!isOver) return;
    const std::size_t reach = std::max<std::size_t>(1, FramesOf(LimiterLookahead));
    // For a lone peak the gain starts down about 264 frames ahead, twice the reach of 132, and
    // arrives at what the peak needs on the peak's own frame.
    const std::vector<double> smooth = SlidingMean(SlidingMin(need, reach, isLoop), reach, isLoop);
    const double release = 1 - std::exp(-1.0 / (LimiterRelease * SoundRecipe::Rate));
    std::vector<double> gain(frames);
    double held = 1;
    // A loop goes round twice, so that the release coming over its end is the one that its start hears.
    for (int round = 0; round < (isLoop ? 2 : 1); ++round) {
        for (std::size_t i = 0; i < frames; ++i) {
            // Follows `smooth` down at once, but climbs back only by a share of the remaining
            // distance to 1, about 1/3528 a frame.
            held = std::min(smooth[i], held + (1 - held) * release);
            gain[i] = held;
        }
    }
    for (std::size_t i = 0; i < frames; ++i) {
        for (int c = 0; c < signal.Channels; ++c) signal.At(i, c) *= static_cast<float>(gain[i]);
    }
}

void Scale(Signal& signal, double gain) {
    for (float& sample : signal.Samples) sample *= static_cast<float>(gain);
}

// Uses `Run` and not `RunSox`: a clipping warning is no failure here, since `RenderSound` judges
// the result by its decoded peak.
Engine::Bytes Encode(const Signal& signal, const WorkFolder& folder, const std::string& origin) {
    WriteRaw(folder / "final.f32", signal);
    std::vector<std::string> sox{"sox", "-R", "-D"};
    Append(sox, RawFormat(signal.Channels));
    sox.insert(sox.end(), {"final.f32", "-C", VorbisQuality, "final.ogg"});
    Run(sox, folder, origin);
    return Engine::Files::Read(folder / "final.ogg");
}

// Measures the decoded file rather than the signal that went in, because lossy coding shifts the
// peaks. `isLoop` must match the recipe, or windows across the join are left out or wrongly
// counted.
SoundMeasure Measure(const Engine::Bytes& ogg, bool isLoop) {
    const std::shared_ptr<Engine::AudioClip> clip = Engine::AudioClip::Decode(ogg);
    Signal decoded{.Channels = clip->Channels()};
    decoded.Samples.reserve(clip->Samples().size());
    int peak = 0;
    for (const std::int16_t sample : clip->Samples()) {
        decoded.Samples.push_back(static_cast<float>(sample) / 32768.0f);
        // Widened to `int` first, as 32768, the size of the lowest 16-bit sample, does not fit in
        // 16 bits. A peak of 16384 is 0.5, or about -6 dB.
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return {.Seconds = clip->Length(), .PeakDb = GainToDb(peak / 32768.0), .LoudnessDb = Loudness(decoded, isLoop)};
}

}  // namespace

// Digests the size and modification time of the first file on `PATH` with each tool's name, so an
// updated program gives another identity without being run. A tool that is not found adds its name
// alone.
std::string SoundToolIdentity() {
    Hash hash;
    const char* path = std::getenv("PATH");
    for (const SoundTool& tool : SoundTools) {
        hash.Add(tool.Program);
        std::string_view rest = path ? path : "";
        while (!rest.empty()) {
            const auto colon = rest.find(':');
            const Engine::Path file = Engine::Path(std::string(rest.substr(0, colon))) / tool.Program;
            std::error_code failure;
            if (std::filesystem::is_regular_file(file, failure)) {
                hash.Add(std::to_string(std::filesystem::file_size(file, failure)));
                hash.Add(std::to_string(std::filesystem::last_write_time(file, failure).time_since_epoch().count()));
                break;
            }
            // After the last folder there is no colon; `substr` above has then already taken the
            // rest.
            if (colon == std::string_view::npos) break;
            rest.remove_prefix(colon + 1);
        }
    }
    return hash.Hex();
}

// The recipe's text covers its own values, but not the files it names. A score is therefore hashed
// by its content, and a sound font by its path and size, which saves reading a large file.
// `recipe` must be the one read from `recipeText`.
std::string SoundCache::KeyOf(const SoundRecipe& recipe, std::string_view recipeText, std::string_view tools) {
    Hash hash;
    hash.Add(SoundVersion).Add(tools).Add(recipeText);
    hash.Add(std::to_string(TargetLoudnessDb)).Add(std::to_string(CeilingDb)).Add(std::to_string(MaxPeakDb));
    for (const SoundRecipe::Layer& layer : recipe.Layers) {
        if (layer.Score.empty()) continue;
        hash.Add(Engine::Files::Read(layer.Score));
        std::error_code failure;
        hash.Add(layer.SoundFont.string());
        hash.Add(std::to_string(std::filesystem::file_size(layer.SoundFont, failure)));
    }
    return hash.Hex();
}

// Returns the stored sound if both its files can be read, else renders and stores it. The key is
// trusted to belong to the recipe. `rendered` turns true only after `RenderSound` returns, so it
// stays false when that throws.
BakedSound SoundCache::Render(const SoundRecipe& recipe, const std::string& key, const std::string& file,
                              bool& rendered) const {
    rendered = false;
    Engine::Path ogg, about;
    if (!_folder.empty()) {
        ogg = _folder / "sounds" / (key + ".ogg");
        about = _folder / "sounds" / (key + ".json");
        std::error_code failure;
        if (std::filesystem::is_regular_file(ogg, failure) && std::filesystem::is_regular_file(about, failure)) {
            try {
                const Engine::Json json = Engine::Json::parse(Engine::Files::Read(about));
                return {.Ogg = Engine::Files::Read(ogg),
                        .Measure = {.Seconds = json.at("seconds").get<double>(),
                                    .PeakDb = json.at("peakDb").get<double>(),
                                    .LoudnessDb = json.at("loudnessDb").get<double>()}};
            } catch (const std::exception&) {
                // A damaged entry is made again.
            }
        }
    }
    BakedSound sound = RenderSound(recipe, file);
    rendered = true;
    if (!_folder.empty()) {
        const auto publish = [](const Engine::Path& to, std::string_view content) {
            static std::atomic<unsigned> counter = 0;
            // Beside its target, so that the rename stays within one file system and replaces the
            // entry in one step. Readers see a whole file or none, and a failed write is dropped
            // without spoiling the bake.
            const Engine::Path temporary =
                to.string() + ".tmp" + std::to_string(getpid()) + "." + std::to_string(counter++);
            try {
                Engine::Files::Write(temporary, content);
                std::filesystem::rename(temporary, to);
            } catch (const std::exception&) {
                std::error_code ignored;
                std::filesystem::remove(temporary, ignored);
            }
        };
        // The sound first: the description's presence says that both are there.
        publish(ogg, sound.Ogg);
        const Engine::Json json = {{"seconds", sound.Measure.Seconds},
                                   {"peakDb", sound.Measure.PeakDb},
                                   {"loudnessDb", sound.Measure.LoudnessDb}};
        publish(about, json.dump());
    }
    return sound;
}

// The recipe must keep the rules of `ReadSoundRecipe`. `file` only names the sound in messages,
// while faults in a layer are reported under the layer's own origin.
BakedSound RenderSound(const SoundRecipe& recipe, const std::string& file) {
    const WorkFolder folder;
    Signal mix{.Channels = recipe.Channels};
    for (std::size_t i = 0; i < recipe.Layers.size(); ++i) {
        const SoundRecipe::Layer& layer = recipe.Layers[i];
        const Signal rendered = RenderLayer(layer, recipe.Channels, folder, i);
        for (const SoundRecipe::Placement& placement : layer.At) Place(mix, rendered, placement, layer.GainDb);
    }
    if (!recipe.Effects.empty()) {
        // Headroom for the effects (the level is set afterwards anyway).
        float peak = 0;
        for (const float sample : mix.Samples) peak = std::max(peak, std::abs(sample));
        // Brings the peak to 0.25, about 12 dB under full scale. `RunSox` fails on clipping, and a
        // mix of several layers can well be above 1.
        if (peak > 0) Scale(mix, 0.25 / peak);
        mix = ApplyEffects(mix, recipe.Effects, folder, file);
    }
    if (recipe.Loop) {
        mix = Wrap(mix, FramesOf(*recipe.Length));
    } else {
        const std::size_t frames = recipe.Length ? FramesOf(*recipe.Length) : mix.Frames();
        mix = Trim(std::move(mix), frames);
    }
    const double loudness = Loudness(mix, recipe.Loop);
    // Also catches the -200 that stands for pure silence, which would otherwise be raised by an
    // enormous gain.
    if (loudness <= -120) throw Engine::Error("{}: the sound is silent", file);
    // A mix measured 10 dB under the target with a level of -2 is raised by 8 dB, a factor of
    // about 2.5.
    Scale(mix, DbToGain(TargetLoudnessDb + recipe.LevelDb - loudness));

    // The encoder may overshoot the ceiling a little; when it goes past the allowed peak, the limit comes down.
    double ceiling = CeilingDb;
    for (int attempt = 0;; ++attempt) {
        // Each attempt starts from the unlimited mix, so the limiting does not pile up.
        Signal limited = mix;
        Limit(limited, DbToGain(ceiling), recipe.Loop);
        BakedSound sound{.Ogg = Encode(limited, folder, file)};
        sound.Measure = Measure(sound.Ogg, recipe.Loop);
        if (sound.Measure.PeakDb <= MaxPeakDb) return sound;
        // Five encodings at most, then the sound is refused.
        if (attempt == 4) {
            throw Engine::Error("{}: the encoded sound peaks at {:.2f} dB, above {} dB", file, sound.Measure.PeakDb,
                                MaxPeakDb);
        }
        // Lowers the ceiling by the excess and a margin of 0.25 dB: 0.4 dB too high brings it down
        // by 0.65 dB.
        ceiling -= sound.Measure.PeakDb - MaxPeakDb + 0.25;
    }
}

}  // namespace Bake
