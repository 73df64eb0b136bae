// A bake with nothing changed, which every build runs: of the repository's content, and of a content folder of
// 200 drawings (each with two variants) and 200 templates that include one another. It reads and hashes every
// source and compares stamps; it must stay well under a second.
#include <filesystem>
#include <optional>

#include <benchmark/benchmark.h>

#include "bake/Bake.h"
#include "desktop/AllTypes.h"
#include "engine/base/Error.h"
#include "engine/scene/Runtime.h"

namespace {

// Used twice by the generated content: 200 drawings and 200 templates, so 400 source files in all.
constexpr int SourceCount = 200;

// Leaves the output up to date on construction, so whoever holds one can time a bake that has
// nothing to do. Both benchmarks use the same folder under the temporary directory, so two of
// these must not be in use at once.
struct Baked {
    explicit Baked(const std::filesystem::path& content)
        : folder(std::filesystem::temp_directory_path() / "bake-bench") {
        // The comma expression runs the registration for its effect and yields true; being static,
        // it runs once a process, however many times a benchmark is set up.
        static const bool registered = (Desktop::RegisterAllTypes(), true);
        (void)registered;
        // Clears what an earlier run or the other benchmark's content left there; the cache folder
        // stays.
        std::filesystem::remove_all(folder / "out");
        runtime.emplace(Engine::Runtime::Options{.Folders = Engine::Environment::Under(folder)});
        options.ContentDir = content;
        options.OutputDir = folder / "out";
        options.CacheDir = folder / "cache";
        // This bake is untimed and does the writing, so that the timed ones find nothing changed.
        // Content with errors throws here rather than being timed.
        const Bake::Report first = Bake::Run(options);
        if (!first.IsOk()) throw Engine::Error("the content does not bake: {}", first.Errors.front());
    }

    std::filesystem::path folder;
    std::optional<Engine::Runtime> runtime;
    Bake::Options options;
};

void Run(benchmark::State& state, const Baked& baked) {
    for (auto _ : state) {
        const Bake::Report report = Bake::Run(baked.options);
        // Guards the premise: a bake that writes is a different workload, so its time is reported
        // as an error.
        if (!report.Written.empty()) state.SkipWithError("a bake with nothing changed wrote something");
        benchmark::DoNotOptimize(report.Unchanged);
    }
}

void NothingChangedInTheRepositoryContent(benchmark::State& state) {
    const Baked baked(std::filesystem::path(SALON_SOURCE_DIR) / "content");
    Run(state, baked);
}
BENCHMARK(NothingChangedInTheRepositoryContent)->Unit(benchmark::kMillisecond);

void NothingChangedInManySources(benchmark::State& state) {
    const std::filesystem::path content = std::filesystem::temp_directory_path() / "bake-bench-content";
    std::filesystem::remove_all(content);
    for (int i = 0; i < SourceCount; ++i) {
        const std::string name = "Item" + std::to_string(i);
        Engine::Files::Write(content / "art" / (name + ".svg"),
                             "<!-- bake: {variants: {" + name + "_A: 'rect{fill:#ffa3bb !important}', " + name +
                                 "_B: 'rect{fill:#8fe6cb !important}'}} -->"
                                 "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 64 64'>"
                                 "<rect x='8' y='8' width='48' height='48' rx='12' fill='#fff'/></svg>");
        // Builds one long chain: Panel0 holds the component itself, Panel2 includes Panel1 and
        // adds a sprite of Image_Item2_B, and Panel199 reaches Panel0 through 199 includes.
        const std::string base = i == 0 ? "components:\n  - SpriteRenderer: {sprite: Image_" + name + "_A}\n"
                                        : "include: Panel" + std::to_string(i - 1) +
                                              "\nadd: [{SpriteRenderer: {sprite: Image_" + name + "_B}}]\n";
        Engine::Files::Write(content / "templates" / ("Panel" + std::to_string(i) + ".yaml"), base);
    }
    // Built only after every source is written, because the constructor already bakes the folder.
    const Baked baked(content);
    Run(state, baked);
}
BENCHMARK(NothingChangedInManySources)->Unit(benchmark::kMillisecond);

}  // namespace
