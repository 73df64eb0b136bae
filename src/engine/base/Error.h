/// The exception that the project throws, and the guard that turns one into a log line.
#pragma once

#include <stdexcept>
#include <utility>

#include "engine/base/Log.h"

namespace Engine {

class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// Runs a callback that the engine does not trust: what it throws is logged, and the caller goes on.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        std::forward<Callback>(callback)();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

}  // namespace Engine
