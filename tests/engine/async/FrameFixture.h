/// A fixture that steps the clock and the scheduler by hand, and keeps what the log says.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/Scheduler.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Service.h"
#include "engine/base/Time.h"

namespace Testing {

class FrameFixture : public ::testing::Test {
protected:
    static constexpr float FrameTime = 1.0f / 60;

    FrameFixture() {
        Engine::Time::Start({});
        Engine::Random::Seed(1);
    }

    ~FrameFixture() override {
        Engine::Detail::EndServices();
        Engine::Time::Start({});
    }

    void Step(int frames = 1, float frameTime = FrameTime) {
        for (int i = 0; i < frames; ++i) {
            Engine::Time::BeginFrame(frameTime);
            Engine::Service<Engine::Scheduler>().Tick();
        }
    }

    /// The lines of error level or worse, which a test is expected to look at.
    std::vector<std::string> Failures() {
        const std::lock_guard lock(_mutex);
        return _failures;
    }

private:
    std::mutex _mutex;
    std::vector<std::string> _failures;
    Engine::Log::Watcher _watcher{[this](Engine::Log::Level level, std::string_view line) {
        const std::lock_guard lock(_mutex);
        if (level >= Engine::Log::Level::Error) _failures.emplace_back(line);
    }};
};

}  // namespace Testing
