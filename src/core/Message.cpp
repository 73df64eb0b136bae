#include "core/Message.h"

#include <fmt/format.h>

#include "engine/base/Error.h"
#include "engine/base/TypeInfo.h"

void Message::Exception(const std::exception& failure) {
    // The engine's own errors carry their whole story in the message; others are named by their type.
    if (dynamic_cast<const Engine::Error*>(&failure)) {
        Engine::Log::Write(Engine::Log::Level::Exception, failure.what());
    } else {
        Engine::Log::Write(Engine::Log::Level::Exception,
                           fmt::format("{}: {}", Engine::FullTypeName(typeid(failure)), failure.what()));
    }
}

void Message::Exception(const std::exception_ptr& failure) {
    Engine::Log::Exception(failure);
}
