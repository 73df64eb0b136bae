/// The program's log. Any thread may write to it.
#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace Engine::Log {

/// `Exception` is for failures that were caught rather than handled.
enum class Level { Info, Warning, Error, Exception };

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

void Exception(const std::exception_ptr& failure);

/// Also keeps every line in a size-bounded file; an empty path closes it. The terminal shows warnings and worse.
void SetFile(const std::filesystem::path& file);

/// Sees every line for as long as it lives. It is called on the writer's thread, one line at a time.
class Watcher {
public:
    explicit Watcher(std::function<void(Level, std::string_view)> onLine);
    ~Watcher();
    Watcher(const Watcher&) = delete;
    Watcher& operator=(const Watcher&) = delete;

private:
    std::function<void(Level, std::string_view)> _onLine;
};

}  // namespace Engine::Log
