// One message to ten listeners through the event bus, against a plain loop over ten std::function that do the same
// work. The bus should take at most three times the plain loop, and "allocs/send" must stay 0.
#include <array>
#include <functional>

#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "core/events/EventManager.h"

namespace {

using Core::IEventMessage;

constexpr int ListenerCount = 10;

struct Tick final : IEventMessage {
    int Amount = 1;
};

struct Counter {
    long Total = 0;
    // The cast is unchecked, so this may only be bound where the message is a `Tick`.
    void OnTick(const IEventMessage& message) { Total += static_cast<const Tick&>(message).Amount; }
};

// Call it after the timed loop, with a count taken just before it. The result is an average: 5
// allocations over 1,000 sends show as 0.005, so even a rare one keeps it above 0.
void ReportAllocations(benchmark::State& state, long before) {
    state.counters["allocs/send"] = benchmark::Counter(static_cast<double>(Bench::Allocations() - before) /
                                                       static_cast<double>(state.iterations()));
}

void PlainLoopOfTenFunctions(benchmark::State& state) {
    std::array<Counter, ListenerCount> counters{};
    std::array<std::function<void(const IEventMessage&)>, ListenerCount> functions;
    for (int i = 0; i < ListenerCount; ++i) {
        // The function keeps this address, so the array has to stay in place while the functions
        // are in use.
        Counter* counter = &counters[static_cast<std::size_t>(i)];
        functions[static_cast<std::size_t>(i)] = [counter](const IEventMessage& message) { counter->OnTick(message); };
    }
    const Tick tick;
    // Taken after the functions are filled, so that storing the lambdas is not counted.
    const long before = Bench::Allocations();
    for (auto _ : state) {
        for (const auto& function : functions) function(tick);
        // Makes the compiler treat the totals as observed, so the additions cannot be folded
        // across iterations.
        benchmark::ClobberMemory();
    }
    ReportAllocations(state, before);
    benchmark::DoNotOptimize(counters);
}
BENCHMARK(PlainLoopOfTenFunctions);

void EventBusToTenListeners(benchmark::State& state) {
    Core::EventManager& bus = Core::EventManager::Instance();
    std::array<Counter, ListenerCount> counters{};
    for (Counter& counter : counters) bus.AddListener<Tick>({&counter, &Counter::OnTick});
    const Tick tick;
    const long before = Bench::Allocations();
    for (auto _ : state) {
        bus.SendMessage(tick);
        benchmark::ClobberMemory();
    }
    ReportAllocations(state, before);
    benchmark::DoNotOptimize(counters);
    // The bus outlives this function while the counters do not. Without this, a repeated run would
    // send to dead counters and to more than ten listeners.
    bus.RemoveAllListener();
}
BENCHMARK(EventBusToTenListeners);

}  // namespace
