/*
 * Turns each event into one line of JSON and appends it under a lock, opening the file anew for
 * every line.
 */
#include "desktop/sdk/EventLog.h"

#include <fstream>
#include <system_error>
#include <utility>

#include "engine/base/Log.h"

namespace Desktop {

EventLog::EventLog(Engine::Path file, std::uintmax_t bound) : _file(std::move(file)), _bound(bound) {}

Engine::Path EventLog::RotatedFile() const {
    Engine::Path rotated = _file;
    rotated.replace_extension();
    rotated += ".1";
    rotated += _file.extension();
    return rotated;
}

void EventLog::Append(const Engine::Json& event) {
    const std::string line = event.dump() + '\n';
    const std::lock_guard lock(_mutex);
    std::error_code failure;
    std::filesystem::create_directories(_file.parent_path(), failure);
    const std::uintmax_t size = std::filesystem::file_size(_file, failure);
    // A missing file makes the size query fail, and there is nothing to rotate then. With a bound
    // of 100, a file of 90 bytes still takes a line of 10, newline included, but is moved aside
    // before one of 11.
    if (!failure && size + line.size() > _bound) std::filesystem::rename(_file, RotatedFile(), failure);
    std::ofstream out(_file, std::ios::app | std::ios::binary);
    out << line;
    if (!out.flush()) Engine::Log::Warning("the event could not be written to {}: {}", _file.string(), line);
}

}  // namespace Desktop
