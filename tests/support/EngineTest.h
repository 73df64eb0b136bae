/// The base of most tests: a launched engine on the stepped clock, a fresh data folder and a watched log.
#pragma once

#include <functional>
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/Runtime.h"
#include "support/LogRecorder.h"
#include "support/TempDir.h"

namespace Testing {

class EngineTest : public ::testing::Test {
protected:
    static constexpr float FrameTime = 1.0f / 60;

    EngineTest();

    /// Quits if need be and launches again on the same data folder, with the current `Folders`.
    void Relaunch();
    void Quit() { _runtime.reset(); }

    void Step(int frames = 1, float frameTime = FrameTime);
    void StepSeconds(float seconds);
    /// False if the condition still fails after that much game time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = 30);

    /// Fails the test at its end for every error or exception line that it has not taken.
    LogRecorder Logs;
    TempDir Dir;
    Engine::Environment Folders = Engine::Environment::Under(Dir.Path());

private:
    std::optional<Engine::Runtime> _runtime;
};

}  // namespace Testing
