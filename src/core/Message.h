/// The log front of the framework and the game: every line they write goes through it, at one of four levels.
///
/// The functions always log. The call sites use the macros below, which are built in per level: defining
/// `Debug_Log` keeps `MESSAGE_LOG`; `Debug_Warning` keeps it and `MESSAGE_WARNING`; `Debug_Error` adds
/// `MESSAGE_ERROR`; `Debug_Exception` adds `MESSAGE_EXCEPTION`. A call that is left out is still compiled, but it
/// and the evaluation of its argument are gone from the program. The build keeps the first three (CMake's
/// `SALON_MESSAGE_LEVEL`); a source may set its own level before it first includes this header. These are macros
/// because only a macro can keep an argument from being evaluated.
#pragma once

#include <concepts>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/base/Math.h"

namespace Core {

/// Texts, numbers, flags and two- and three-component vectors.
template <class V>
concept MessageValue = std::convertible_to<const V&, std::string_view> || std::is_arithmetic_v<V> ||
                       std::same_as<V, Engine::Vec2> || std::same_as<V, Engine::Vec3>;

}  // namespace Core

class Message {
public:
    template <Core::MessageValue V>
    static void Log(const V& value) {
        Write(Engine::Log::Level::Info, value);
    }

    template <Core::MessageValue V>
    static void Warning(const V& value) {
        Write(Engine::Log::Level::Warning, value);
    }

    template <Core::MessageValue V>
    static void Error(const V& value) {
        Write(Engine::Log::Level::Error, value);
    }

    /// As the engine logs a caught failure: its type and message.
    static void Exception(const std::exception& failure);
    static void Exception(const std::exception_ptr& failure);

private:
    template <class V>
    static void Write(Engine::Log::Level level, const V& value) {
        if constexpr (std::convertible_to<const V&, std::string_view>) {
            Engine::Log::Write(level, std::string_view(value));
        } else if constexpr (std::same_as<V, Engine::Vec2>) {
            Engine::Log::Write(level, fmt::format("({}, {})", value.x, value.y));
        } else if constexpr (std::same_as<V, Engine::Vec3>) {
            Engine::Log::Write(level, fmt::format("({}, {}, {})", value.x, value.y, value.z));
        } else {
            Engine::Log::Write(level, fmt::format("{}", value));
        }
    }
};

/// Compiled, never run.
#define MESSAGE_OMITTED(call)      \
    do {                           \
        if constexpr (false) call; \
    } while (false)

#if defined(Debug_Log) || defined(Debug_Warning) || defined(Debug_Error) || defined(Debug_Exception)
#define MESSAGE_LOG(...) ::Message::Log(__VA_ARGS__)
#else
#define MESSAGE_LOG(...) MESSAGE_OMITTED(::Message::Log(__VA_ARGS__))
#endif

#if defined(Debug_Warning) || defined(Debug_Error) || defined(Debug_Exception)
#define MESSAGE_WARNING(...) ::Message::Warning(__VA_ARGS__)
#else
#define MESSAGE_WARNING(...) MESSAGE_OMITTED(::Message::Warning(__VA_ARGS__))
#endif

#if defined(Debug_Error) || defined(Debug_Exception)
#define MESSAGE_ERROR(...) ::Message::Error(__VA_ARGS__)
#else
#define MESSAGE_ERROR(...) MESSAGE_OMITTED(::Message::Error(__VA_ARGS__))
#endif

#if defined(Debug_Exception)
#define MESSAGE_EXCEPTION(...) ::Message::Exception(__VA_ARGS__)
#else
#define MESSAGE_EXCEPTION(...) MESSAGE_OMITTED(::Message::Exception(__VA_ARGS__))
#endif
