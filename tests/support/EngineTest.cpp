#include "support/EngineTest.h"

#include <cmath>

#include "engine/EngineTypes.h"
#include "engine/base/Error.h"

namespace Testing {

namespace {

/// A fixed date, so that what depends on the calendar gives the same result on every run.
constexpr auto testDate = std::chrono::sys_days{std::chrono::year{2024} / 6 / 1} + std::chrono::hours{10};

}  // namespace

EngineTest::EngineTest() {
    // The registry belongs to the process, not to a launch.
    static const bool registered = (Engine::RegisterTypes(), true);
    (void)registered;
    Relaunch();
}

void EngineTest::Relaunch() {
    Quit();
    _runtime.emplace(Engine::Runtime::Options{.Folders = Folders, .Seed = 1, .Date = testDate});
}

void EngineTest::Step(int frames, float frameTime) {
    if (!_runtime) throw Engine::Error("the engine was quit: relaunch it first");
    for (int frame = 0; frame < frames; ++frame) _runtime->Step(frameTime);
}

void EngineTest::StepSeconds(float seconds) {
    Step(static_cast<int>(std::ceil(seconds / FrameTime - 1e-3f)));
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, float seconds) {
    const int frames = static_cast<int>(std::ceil(seconds / FrameTime));
    for (int frame = 0; frame < frames; ++frame) {
        if (condition()) return true;
        Step();
    }
    return condition();
}

}  // namespace Testing
