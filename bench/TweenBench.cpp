// Frames of the tween runner with a screenful of tweens: moves of transforms, value tweens with callbacks, and
// tweens that start again as they end. "allocs/frame" must stay 0.
#include <filesystem>
#include <functional>
#include <vector>

#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "engine/EngineTypes.h"
#include "engine/async/TransformTweens.h"
#include "engine/async/TweenRunner.h"
#include "engine/base/Service.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace {

using namespace Engine;

// In `TransformMoves` this is split over 100 objects with two tweens each.
constexpr int TweenCount = 200;
constexpr float FrameTime = 1.0f / 60;

/// A launched engine with no window, in a folder of its own.
struct Launch {
    Launch() : folder(std::filesystem::temp_directory_path() / "tween-bench") {
        RegisterTypes();
        runtime.emplace(Runtime::Options{.Folders = Environment::Under(folder)});
    }
    ~Launch() {
        // The engine ends before its folder is deleted, so nothing of it still works there.
        runtime.reset();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    std::optional<Runtime> runtime;
};

/// Runs the runner for frames, reporting the time per frame and the allocations in it.
void Measure(benchmark::State& state) {
    // Advances the runner directly instead of stepping the runtime, so the time holds the tweens
    // alone and no other phase of a frame.
    TweenRunner& runner = Service<TweenRunner>();
    // Two seconds of tween time pass unmeasured, so that buffers that grow on first use have grown
    // before the count is taken.
    for (int i = 0; i < 120; ++i) runner.Advance(FrameTime, FrameTime);
    const long before = Bench::Allocations();
    for (auto _ : state) runner.Advance(FrameTime, FrameTime);
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(Bench::Allocations() - before) /
                                                        static_cast<double>(state.iterations()));
    state.counters["tweens"] = runner.Count();
}

void TransformMoves(benchmark::State& state) {
    Launch launch;
    // Declared after the engine and so destroyed before it: the tweens' scope ends while the
    // runner still exists.
    Scope scope;
    for (int i = 0; i < TweenCount / 2; ++i) {
        Transform& transform = SceneObject::Create("mover").GetTransform();
        // Endless loops keep the load the same however many frames the benchmark chooses to run.
        Tweens::Move(scope, transform, Vec3(static_cast<float>(i), 5, 0), 2).SetLoops(-1, LoopType::Yoyo);
        Tweens::Scale(scope, transform, Vec3(2), 1.5f).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
    }
    Measure(state);
}
BENCHMARK(TransformMoves);

void ValuesWithCallbacks(benchmark::State& state) {
    Launch launch;
    Scope scope;
    // Sized once and never resized, since the tweens hold pointers to the elements.
    std::vector<Vec4> values(TweenCount);
    int updates = 0;
    for (int i = 0; i < TweenCount; ++i) {
        Vec4* value = &values[static_cast<std::size_t>(i)];
        Tweens::To(
            scope, [value] { return *value; }, [value](Vec4 v) { *value = v; }, Vec4(1), 1)
            .SetLoops(-1, LoopType::Yoyo)
            .OnUpdate([&updates] { ++updates; });
    }
    Measure(state);
    benchmark::DoNotOptimize(updates);
}
BENCHMARK(ValuesWithCallbacks);

void StartingAgainAsTheyEnd(benchmark::State& state) {
    Launch launch;
    Scope scope;
    std::vector<float> values(TweenCount);
    // A named `std::function` rather than a plain lambda, so that the completion callback can call
    // it again. It is captured by reference, which keeps that callback down to a reference and an
    // int.
    std::function<void(int)> start = [&](int slot) {
        float& value = values[static_cast<std::size_t>(slot)];
        // The target is worked out at each start, so a slot climbs by 1 a run: 0 to 1, then 1 to
        // 2. Even slots last about 3 frames and odd ones about 6, so restarts fall in many frames,
        // and the warm-up already includes plenty of them.
        Tweens::To(
            scope, [&value] { return value; }, [&value](float v) { value = v; }, value + 1, slot % 2 ? 0.1f : 0.05f)
            .OnComplete([&start, slot] { start(slot); });
    };
    for (int slot = 0; slot < TweenCount; ++slot) start(slot);
    Measure(state);
}
BENCHMARK(StartingAgainAsTheyEnd);

}  // namespace
