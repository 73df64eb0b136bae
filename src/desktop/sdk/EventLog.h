/// A file of JSON lines in the data folder that the desktop's analytics and tracking stand-ins append their
/// events to, so that nothing leaves the machine. It is bounded: past its size the file becomes "<name>.1<ext>",
/// replacing the one before, and a new one begins. Any thread may append.
#pragma once

#include <cstdint>
#include <mutex>

#include "engine/base/Files.h"
#include "engine/base/Json.h"

namespace Desktop {

class EventLog {
public:
    static constexpr std::uintmax_t DefaultBound = 1 << 20;

    explicit EventLog(Engine::Path file, std::uintmax_t bound = DefaultBound);

    /// One line, compact. A line that cannot be written is logged and dropped.
    void Append(const Engine::Json& event);

    const Engine::Path& File() const { return _file; }
    Engine::Path RotatedFile() const;

private:
    Engine::Path _file;
    std::uintmax_t _bound;
    std::mutex _mutex;
};

}  // namespace Desktop
