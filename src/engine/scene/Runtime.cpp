/*
 * Owns the engine's lifetime and drives its frames. The constructor sets up the core services and
 * publishes the single current instance; Step then runs each phase's built-in work followed by
 * that phase's hooks. The destructor stops play, tears down the objects and pending work, and ends
 * the services last.
 */
#include "engine/scene/Runtime.h"

#include "engine/async/Scheduler.h"
#include "engine/base/Error.h"
#include "engine/base/Random.h"
#include "engine/base/Service.h"
#include "engine/base/Time.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {
Runtime* current = nullptr;
}

Runtime::Runtime(Options options) {
    if (current) throw Error("an engine is running already: quit it first");
    Random::Seed(options.Seed);
    Time::Start(options.Date);
    InstallService(std::make_shared<Environment>(std::move(options.Folders)));
    // Made now, so that they end after every service that is made later and may lean on them.
    Service<Scheduler>();
    Service<World>();
    // Set last, so a constructor that throws earlier leaves no current instance behind.
    current = this;
}

Runtime::~Runtime() {
    _isPlaying = false;
    Quitting.Emit();
    World& world = Service<World>();
    world.NotifyQuit();
    // Each teardown step is guarded separately, so an exception in one does not keep the later
    // ones from running.
    Guarded([&] { world.DestroyAll(); });
    Guarded([&] { _work.End(); });
    Guarded([] { Service<Scheduler>().CancelAll(); });
    Detail::EndServices();
    // Cleared after the services end, so code run during teardown can still call Current.
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current) throw Error("the engine is not running");
    return *current;
}

void Runtime::Step(float realSeconds) {
    if (!_isPlaying) return;
    // While paused only input hooks run, so components and scheduled waits stand still. This is
    // checked once, so pausing in mid-frame lets that frame finish.
    if (_isPaused) {
        Time::Idle(realSeconds);
        RunHooks(Phase::Input);
        return;
    }
    Time::BeginFrame(realSeconds);
    World& world = Service<World>();
    // The index doubles as the Phase value, so the enumerator order is the frame order. Phases
    // without a case, such as Contacts, consist of hooks alone.
    for (std::size_t index = 0; index < _hooks.size(); ++index) {
        const auto phase = static_cast<Phase>(index);
        switch (phase) {
            case Phase::Start:
                world.StartComponents();
                break;
            case Phase::Update:
                world.UpdateComponents();
                break;
            case Phase::Waits:
                Guarded([] { Service<Scheduler>().Tick(); });
                break;
            case Phase::LateUpdate:
                world.LateUpdateComponents();
                break;
            case Phase::End:
                Guarded([&] { world.EndFrame(); });
                break;
            default:
                break;
        }
        RunHooks(phase);
    }
}

void Runtime::AddHook(Phase phase, std::function<void()> hook) {
    _hooks[static_cast<std::size_t>(phase)].push_back(std::move(hook));
}

void Runtime::AddStartHook(std::function<void()> hook) {
    _startHooks.push_back(std::move(hook));
}

void Runtime::RunStartHooks() {
    // A hook may add another; it runs in turn.
    while (!_startHooks.empty()) {
        // The exchange empties the member before any hook runs, so additions go into a fresh list
        // instead of the one being iterated. A hook that always adds another would keep the outer
        // loop going forever.
        for (const auto& hook : std::exchange(_startHooks, {})) Guarded(hook);
    }
}

void Runtime::SetPaused(bool paused) {
    if (_isPaused == paused) return;
    // Stored before anyone is told, so callbacks read the new state and a repeated call with the
    // same value returns early. The world hears before the signal's subscribers.
    _isPaused = paused;
    Service<World>().NotifyPause(paused);
    PauseChanged.Emit(paused);
}

void Runtime::SetFocused(bool focused) {
    if (_isFocused == focused) return;
    _isFocused = focused;
    Service<World>().NotifyFocus(focused);
    FocusChanged.Emit(focused);
}

void Runtime::RunHooks(Phase phase) {
    // By index: a hook may add others, which begin in the next frame.
    auto& hooks = _hooks[static_cast<std::size_t>(phase)];
    const std::size_t count = hooks.size();
    for (std::size_t i = 0; i < count; ++i) Guarded(hooks[i]);
}

}  // namespace Engine
