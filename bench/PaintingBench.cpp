// One fast brush stroke on a large paper: the brush, 64 texels in radius, moves 96 texels in a frame over a
// 1,024 × 1,024 paper in draw mode, which is four stamps and the upload of what they changed, on Mesa's software
// renderer off screen. "BrushStroke" is the game's painter, timed over the whole frame that runs its pass.
// "BrushStrokePlain" is a yardstick written here alone: the same stamps done on colours of four floats, after which
// the whole texture is converted, written and uploaded. "x plain" is how many times faster the painter is than the
// yardstick in the same run (when both ran), and "same texels" 1 when the two leave the paper alike. Each stroke
// starts on a fresh paper, set up untimed, with the brush already down at its start.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/EngineTypes.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/PixelTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/managers/InputManager.h"
#include "game/painting/Pixels2Draw.h"

namespace {

using namespace Engine;

constexpr int PaperTexels = 1024;
constexpr float BrushTexels = 64;
constexpr Vec2 StrokeStart{300, 500};
constexpr Vec2 StrokeEnd{396, 500};

/// Opaque colours that change across the paper, so that none is black and every texel counts.
std::vector<Color32> PaperPixels() {
    std::vector<Color32> pixels;
    pixels.reserve(static_cast<std::size_t>(PaperTexels) * PaperTexels);
    for (int y = 0; y < PaperTexels; ++y) {
        for (int x = 0; x < PaperTexels; ++x) {
            pixels.push_back({static_cast<std::uint8_t>(x | 1), static_cast<std::uint8_t>(y), 128, 255});
        }
    }
    return pixels;
}

/// A launched engine with an open hidden display, in a folder of its own.
struct Studio {
    Studio() : folder(std::filesystem::temp_directory_path() / "painting-bench") {
        RegisterTypes();
        runtime.emplace(Runtime::Options{.Folders = Environment::Under(folder)});
        Display::Open({.Title = "Painting", .Size = {360, 640}, .Hidden = true});
        Code::InputManager::Instance().SetIsTouch(true);
    }
    ~Studio() {
        runtime.reset();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    std::optional<Runtime> runtime;
};

/// The yardstick. It follows the same rules texel for texel, the plain way: float colours, a flag a texel, every
/// texel of the box tested, and after the pass the whole picture converted to bytes, written and uploaded.
class PlainPainter {
public:
    PlainPainter(const std::vector<Color32>& paper)
        : _texture(std::make_shared<PixelTexture>(PaperTexels, PaperTexels)),
          _origin(paper.size()),
          _preset(paper.size()),
          _processed(paper.size()),
          _bytes(paper.size()) {
        for (std::size_t i = 0; i < paper.size(); ++i) _source.push_back(paper[i].ToColor());
    }

    /// A fresh paper in draw mode, uploaded, with the brush down at `start`.
    void Reset(Vec2 start) {
        _origin = _source;
        _preset = _source;
        for (Color& texel : _preset) {
            if (texel.a != 0 && (texel.r != 0 || texel.g != 0 || texel.b != 0)) texel = {0, 0, 0, 0};
        }
        std::fill(_processed.begin(), _processed.end(), false);
        Stamp(start);
        Upload();
    }

    void Stroke(Vec2 start, Vec2 end) {
        const int steps = static_cast<int>(std::ceil(glm::distance(start, end) / (BrushTexels * 0.5f)));
        for (int i = 0; i <= steps; ++i) {
            Stamp(start + (end - start) * std::clamp(1.0f / static_cast<float>(steps) * i, 0.0f, 1.0f));
        }
        Upload();
    }

    const PixelTexture& Texture() const { return *_texture; }

private:
    void Stamp(Vec2 p) {
        const float r = BrushTexels;
        const int y0 = std::max(0, static_cast<int>(p.y - r)), y1 = std::min(static_cast<int>(p.y + r), PaperTexels);
        const int x0 = std::max(0, static_cast<int>(p.x - r)), x1 = std::min(static_cast<int>(p.x + r), PaperTexels);
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const std::size_t i = static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * PaperTexels;
                const float dx = static_cast<float>(x) - p.x, dy = static_cast<float>(y) - p.y;
                if (_processed[i] || dy * dy + dx * dx > r * r || _origin[i].a == 0) continue;
                _preset[i] = _origin[i];
                _origin[i] = {0, 0, 0, 0};
                _processed[i] = true;
            }
        }
    }

    void Upload() {
        for (std::size_t i = 0; i < _preset.size(); ++i) _bytes[i] = Color32::From(_preset[i]);
        _texture->SetPixels(_bytes);
        _texture->Apply();
    }

    std::shared_ptr<PixelTexture> _texture;
    std::vector<Color> _source;
    std::vector<Color> _origin;
    std::vector<Color> _preset;
    std::vector<bool> _processed;
    std::vector<Color32> _bytes;
};

/// Seconds a stroke of the yardstick took, once it has run.
double plainSeconds = 0;

template <class Setup, class Timed>
double TimeStrokes(benchmark::State& state, Setup setup, Timed timed) {
    double total = 0;
    for (auto _ : state) {
        setup();
        const auto start = std::chrono::steady_clock::now();
        timed();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
    }
    return total / static_cast<double>(state.iterations());
}

void BrushStrokePlain(benchmark::State& state) {
    Studio studio;
    PlainPainter painter(PaperPixels());
    plainSeconds = TimeStrokes(
        state, [&] { painter.Reset(StrokeStart); }, [&] { painter.Stroke(StrokeStart, StrokeEnd); });
    benchmark::DoNotOptimize(painter.Texture().GetPixel(350, 500));
}
BENCHMARK(BrushStrokePlain)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BrushStroke(benchmark::State& state) {
    Studio studio;
    const auto paper = std::make_shared<PixelTexture>(Vec2i(PaperTexels), PaperPixels());
    const auto look = std::make_shared<Sprite>(paper, Rect{0, 0, PaperTexels, PaperTexels}, Vec2(0), 1);
    SceneObject& object = SceneObject::Create("Paper");
    auto& display = object.AddComponent<SpriteRenderer>();
    auto& painter = object.AddComponent<Code::Pixels2Draw>();
    SceneObject& brush = SceneObject::Create("Brush");

    const double seconds = TimeStrokes(
        state,
        [&] {
            display.SetSprite(look);
            painter.Initialize(brush, BrushTexels, nullptr, 1, true);
            brush.GetTransform().SetPosition(Vec3(StrokeStart, 0));
            studio.runtime->Step(1.0f / 60);
            brush.GetTransform().SetPosition(Vec3(StrokeEnd, 0));
        },
        [&] { studio.runtime->Step(1.0f / 60); });
    state.counters["texels"] = painter.GetCounts().Cur;
    if (plainSeconds > 0) state.counters["x plain"] = plainSeconds / seconds;

    PlainPainter plain(PaperPixels());
    plain.Reset(StrokeStart);
    plain.Stroke(StrokeStart, StrokeEnd);
    const auto& painted = dynamic_cast<const PixelTexture&>(*display.GetSprite()->GetTexture());
    const auto shown = painted.GetPixels(), expected = plain.Texture().GetPixels();
    state.counters["same texels"] = std::equal(shown.begin(), shown.end(), expected.begin(), expected.end());
}
BENCHMARK(BrushStroke)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
