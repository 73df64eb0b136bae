#include "engine/base/Log.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <vector>

#include <fmt/chrono.h>

#include "engine/base/Error.h"
#include "engine/base/TypeInfo.h"

namespace Engine {

namespace {

/// Past this size the file is renamed with ".old" appended and begun again, so at most twice this is kept.
constexpr std::uintmax_t MaxFileBytes = 2 * 1024 * 1024;

struct Sink {
    // Recursive, so that a watcher that ends another watcher, or writes itself, does not deadlock.
    std::recursive_mutex mutex;
    std::vector<const std::function<void(Log::Level, std::string_view)>*> watchers;
    std::filesystem::path path;
    std::ofstream file;
    std::uintmax_t fileBytes = 0;
};

Sink& TheSink() {
    // Never destroyed: threads and static destructors may write until the process is gone.
    static Sink* sink = new Sink;
    return *sink;
}

thread_local bool isWatching = false;

char LevelLetter(Log::Level level) {
    switch (level) {
        case Log::Level::Info:
            return 'I';
        case Log::Level::Warning:
            return 'W';
        case Log::Level::Error:
            return 'E';
        case Log::Level::Exception:
            return 'X';
    }
    return '?';
}

void OpenFile(Sink& sink) {
    std::error_code failure;
    sink.file.close();
    sink.fileBytes = std::filesystem::exists(sink.path, failure) ? std::filesystem::file_size(sink.path, failure) : 0;
    if (failure) sink.fileBytes = 0;
    if (sink.fileBytes >= MaxFileBytes) {
        std::filesystem::path old = sink.path;
        old += ".old";
        std::filesystem::rename(sink.path, old, failure);
        sink.fileBytes = 0;
    }
    if (sink.path.has_parent_path()) std::filesystem::create_directories(sink.path.parent_path(), failure);
    sink.file.open(sink.path, std::ios::binary | std::ios::app);
}

void WriteToFile(Sink& sink, Log::Level level, std::string_view line) {
    if (!sink.file.is_open()) return;
    // The wall clock only stamps the file; nothing in the game depends on it.
    const auto now = std::chrono::system_clock::now();
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    const std::string text =
        fmt::format("{:%Y-%m-%d %H:%M:%S}.{:03} {} {}\n", std::chrono::floor<std::chrono::seconds>(now), millis,
                    LevelLetter(level), line);
    sink.file << text;
    sink.file.flush();
    sink.fileBytes += text.size();
    if (sink.fileBytes >= MaxFileBytes) OpenFile(sink);
}

}  // namespace

void Log::Write(Level level, std::string_view line) {
    Sink& sink = TheSink();
    const std::lock_guard lock(sink.mutex);
    if (level >= Level::Warning) {
        std::fprintf(stderr, "%c %.*s\n", LevelLetter(level), static_cast<int>(line.size()), line.data());
    }
    WriteToFile(sink, level, line);
    if (isWatching) return;
    isWatching = true;
    // By index: a watcher may end itself or another one.
    for (std::size_t i = 0; i < sink.watchers.size(); ++i) {
        try {
            (*sink.watchers[i])(level, line);
        } catch (...) {
            // A broken watcher must not take the writer down with it; there is nowhere left to report it.
        }
    }
    isWatching = false;
}

void Log::Exception(const std::exception_ptr& failure) {
    if (!failure) return;
    try {
        std::rethrow_exception(failure);
    } catch (const Engine::Error& error) {
        Write(Level::Exception, error.what());
    } catch (const std::exception& other) {
        Write(Level::Exception, fmt::format("{}: {}", FullTypeName(typeid(other)), other.what()));
    } catch (...) {
        Write(Level::Exception, "an exception that is not a std::exception");
    }
}

void Log::SetFile(const std::filesystem::path& file) {
    Sink& sink = TheSink();
    const std::lock_guard lock(sink.mutex);
    sink.file.close();
    sink.path = file;
    if (!file.empty()) OpenFile(sink);
}

Log::Watcher::Watcher(std::function<void(Level, std::string_view)> onLine) : _onLine(std::move(onLine)) {
    Sink& sink = TheSink();
    const std::lock_guard lock(sink.mutex);
    sink.watchers.push_back(&_onLine);
}

Log::Watcher::~Watcher() {
    Sink& sink = TheSink();
    const std::lock_guard lock(sink.mutex);
    std::erase(sink.watchers, &_onLine);
}

}  // namespace Engine
