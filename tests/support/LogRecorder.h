/// Keeps the log's lines for a test to look at, and fails the test for errors that it did not expect.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace Testing {

class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();

    /// Removes the lines, of any level, that contain `text`, and says how many there were.
    int Take(std::string_view text);

private:
    struct Line {
        Engine::Log::Level Level;
        std::string Text;
    };

    std::mutex _mutex;
    std::vector<Line> _lines;
    Engine::Log::Watcher _watcher;
};

}  // namespace Testing
