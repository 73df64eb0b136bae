/// The SDK layer's log: every line is "SDKDebug: " and the message, and every call is written.
#pragma once

#include <exception>
#include <string_view>

namespace SDK::SDKDebug {

void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
/// Hands the failure to the engine's log as it stands, without the prefix.
void LogException(const std::exception_ptr& failure);

}  // namespace SDK::SDKDebug
