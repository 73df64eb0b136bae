/// One launch of the engine: the frame loop, the application's notices, and the lifetime of every service.
/// There is one at a time. It needs no window; whoever owns it decides when a frame passes and how long it was.
#pragma once

#include <array>
#include <chrono>
#include <deque>
#include <functional>

#include "engine/async/Signal.h"
#include "engine/base/Environment.h"

namespace Engine {

/// The parts of a frame, in order. Hooks of a phase run after the runtime's own work in it.
enum class Phase { Input, UIEvents, Start, Contacts, Update, Waits, Tweens, Animation, LateUpdate, Layout, Draw, End };

class Runtime {
public:
    struct Options {
        Environment Folders;
        std::uint64_t Seed = 1;
        std::chrono::system_clock::time_point Date = std::chrono::system_clock::now();
    };

    explicit Runtime(Options options);
    /// Quits: components hear of it, the scenes are destroyed, tasks are cancelled, then services end, newest first.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Throws when there is none.
    static Runtime& Current();

    /// Runs one frame. While paused, only real time passes and input is read.
    void Step(float realSeconds);

    /// Adds work to every frame from now on. A service calls this when it is made.
    void AddHook(Phase phase, std::function<void()> hook);

    /// Adds work to be done once, by `RunStartHooks`, before the first scene loads.
    void AddStartHook(std::function<void()> hook);
    void RunStartHooks();

    bool IsPaused() const { return _isPaused; }
    void SetPaused(bool paused);
    bool IsFocused() const { return _isFocused; }
    void SetFocused(bool focused);

    /// Asks the owner of the loop to stop.
    void RequestQuit() { _isQuitRequested = true; }
    bool IsQuitRequested() const { return _isQuitRequested; }
    /// False once the quit has begun.
    bool IsPlaying() const { return _isPlaying; }

    /// For work that lasts as long as the launch.
    Scope& Work() { return _work; }

    Signal<bool> PauseChanged;
    Signal<bool> FocusChanged;
    Signal<> Quitting;

private:
    void RunHooks(Phase phase);

    std::array<std::deque<std::function<void()>>, static_cast<std::size_t>(Phase::End) + 1> _hooks;
    std::vector<std::function<void()>> _startHooks;
    Scope _work;
    bool _isPaused = false;
    bool _isFocused = true;
    bool _isQuitRequested = false;
    bool _isPlaying = true;
};

}  // namespace Engine
