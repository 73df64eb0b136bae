// A frame of 1,000 sprites before the salon's perspective camera, a tenth of them out of view, in two sorting layers
// with mixed orders and eight textures. "Collect" is our own work for a view (culling, sorting, batching, filling the
// vertex and index buffers); "Render" adds handing it to OpenGL ES and the driver's rasterising, off screen on
// Mesa's software renderer; "FrameWithTweens" is a whole frame of the runtime, every phase, with 200 of the sprites
// moved, turned and scaled by running tweens, input and UI events read, and the view collected as the draw phase
// would, short of the card. "allocs/frame" must stay 0 once warm.
#include <filesystem>
#include <optional>
#include <vector>

#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "engine/EngineTypes.h"
#include "engine/async/TransformTweens.h"
#include "engine/async/Tween.h"
#include "engine/async/TweenRunner.h"
#include "engine/base/Random.h"
#include "engine/base/Service.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/PixelTexture.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/events/EventSystem.h"

namespace {

using namespace Engine;

constexpr int SpriteCount = 1000;
constexpr int TextureCount = 8;

/// A launched engine with the sprites and the camera, in a folder of its own.
struct Salon {
    explicit Salon(bool withDisplay) : folder(std::filesystem::temp_directory_path() / "sprite-bench") {
        RegisterTypes();
        runtime.emplace(Runtime::Options{.Folders = Environment::Under(folder)});
        if (withDisplay) Display::Open({.Title = "Sprites", .Size = {720, 1280}, .Hidden = true});
        // As the program has them: input is read and UI events are sent every frame.
        Service<Input>();
        Service<EventSystem>();
        Service<Graphics>().SetSortingLayers({"Default", "Front"});

        Random::Seed(1);
        std::vector<std::shared_ptr<Texture>> textures;
        for (int i = 0; i < TextureCount; ++i) {
            textures.push_back(std::make_shared<PixelTexture>(64, 64, TextureFormat::Rgba8, false));
        }
        for (int i = 0; i < SpriteCount; ++i) {
            SceneObject& object = SceneObject::Create("Sprite");
            // The camera sees about ±3.2 by ±5.8 at z = 0; one sprite in ten lies beyond that.
            const bool inView = i % 10 != 0;
            const float x = inView ? Random::Range(-3.0f, 3.0f) : Random::Range(8.0f, 12.0f);
            object.GetTransform().SetPosition({x, Random::Range(-5.5f, 5.5f), Random::Range(-0.5f, 0.5f)});
            object.GetTransform().SetEulerAngles({0, 0, Random::Range(0.0f, 360.0f)});
            auto& renderer = object.AddComponent<SpriteRenderer>();
            const auto& texture = textures[static_cast<std::size_t>(Random::Range(0, TextureCount))];
            renderer.SetSprite(std::make_shared<Sprite>(texture, Rect{0, 0, 64, 64}, Vec2(0.5f), 100));
            renderer.SetColor({1, 1, 1, Random::Range(0.5f, 1.0f)});
            renderer.SetSortingLayer(i % 3 == 0 ? "Front" : "Default");
            renderer.SetSortingOrder(Random::Range(0, 10));
        }
        SceneObject& eye = SceneObject::Create("Camera");
        eye.GetTransform().SetPosition({0, 0, -10});
        camera = &eye.AddComponent<Camera>();
    }
    ~Salon() {
        runtime.reset();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    std::optional<Runtime> runtime;
    Camera* camera = nullptr;
};

template <class Frame>
void Measure(benchmark::State& state, Frame frame) {
    for (int i = 0; i < 30; ++i) frame();
    const long before = Bench::Allocations();
    for (auto _ : state) frame();
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(Bench::Allocations() - before) /
                                                        static_cast<double>(state.iterations()));
    const Graphics::Stats& stats = Service<Graphics>().LastStats();
    state.counters["batches"] = stats.Batches;
}

void Collect(benchmark::State& state) {
    Salon salon(false);
    Graphics& graphics = Service<Graphics>();
    DrawList list;
    Measure(state, [&] {
        const RenderView view = salon.camera->View();
        graphics.Collect(view, list);
        benchmark::DoNotOptimize(list.Indices().data());
    });
    state.counters["sprites drawn"] = static_cast<double>(list.ItemCount());
    state.counters["batches"] = static_cast<double>(list.Batches().size());
}
BENCHMARK(Collect)->Unit(benchmark::kMicrosecond);

void Render(benchmark::State& state) {
    Salon salon(true);
    Measure(state, [&] { salon.camera->Render(); });
}
BENCHMARK(Render)->Unit(benchmark::kMicrosecond);

void FrameWithTweens(benchmark::State& state) {
    constexpr int TweenCount = 200;
    Salon salon(false);
    Graphics& graphics = Service<Graphics>();
    Scope work;
    int started = 0;
    for (const SceneObject* root : Service<World>().Roots()) {
        if (started == TweenCount) break;
        if (root->Name() != "Sprite") continue;
        Transform& transform = root->GetTransform();
        // Endless back-and-forth, so the tween count holds however long the benchmark runs.
        switch (started % 3) {
            case 0:
                Tweens::Move(work, transform, transform.Position() + Vec3(0.5f, 0.3f, 0), 0.7f)
                    .SetLoops(-1, LoopType::Yoyo);
                break;
            case 1:
                Tweens::RotateZ(work, transform, transform.EulerAngles().z + 90, 1.1f).SetLoops(-1, LoopType::Yoyo);
                break;
            default:
                Tweens::Scale(work, transform, Vec3(1.3f), 0.9f).SetLoops(-1, LoopType::Yoyo);
                break;
        }
        ++started;
    }
    DrawList list;
    Measure(state, [&] {
        salon.runtime->Step(1.0f / 60);
        graphics.Collect(salon.camera->View(), list);
        benchmark::DoNotOptimize(list.Indices().data());
    });
    state.counters["tweens"] = static_cast<double>(Service<TweenRunner>().Count());
    state.counters["batches"] = static_cast<double>(list.Batches().size());
}
BENCHMARK(FrameWithTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
