/*
 * Collects log lines through a watcher until a test takes them; errors still there at destruction
 * become test failures.
 */
#include "support/LogRecorder.h"

#include <gtest/gtest.h>

namespace Testing {

// `_watcher` is declared last, so the mutex and the lines exist before its callback can run and
// outlive it.
LogRecorder::LogRecorder()
    : _watcher([this](Engine::Log::Level level, std::string_view text) {
          const std::scoped_lock lock(_mutex);
          _lines.push_back({level, std::string(text)});
      }) {}

LogRecorder::~LogRecorder() {
    const std::scoped_lock lock(_mutex);
    for (const Line& line : _lines) {
        if (line.Level == Engine::Log::Level::Error || line.Level == Engine::Log::Level::Exception) {
            ADD_FAILURE() << "The log has an unexpected line: " << line.Text;
        }
    }
}

int LogRecorder::Take(std::string_view text) {
    const std::scoped_lock lock(_mutex);
    return static_cast<int>(
        std::erase_if(_lines, [text](const Line& line) { return line.Text.find(text) != std::string::npos; }));
}

}  // namespace Testing
