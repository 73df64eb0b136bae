/*
 * Writes the SDK layer's messages to the engine's log: the three text functions differ only in
 * level and share `WriteLine` for the prefix, while `LogException` goes straight to the engine.
 */
#include "sdk/base/SDKDebug.h"

#include "engine/base/Log.h"

namespace SDK::SDKDebug {

namespace {
void WriteLine(Engine::Log::Level level, std::string_view message) {
    Engine::Log::Write(level, fmt::format("{0}: {1}", "SDKDebug", message));
}
}  // namespace

void Log(std::string_view message) {
    WriteLine(Engine::Log::Level::Info, message);
}

void LogWarning(std::string_view message) {
    WriteLine(Engine::Log::Level::Warning, message);
}

void LogError(std::string_view message) {
    WriteLine(Engine::Log::Level::Error, message);
}

void LogException(const std::exception_ptr& failure) {
    Engine::Log::Exception(failure);
}

}  // namespace SDK::SDKDebug
