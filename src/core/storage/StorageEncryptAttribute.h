/// Has a record class's save file encrypted with a password.
#pragma once

#include <string>

#include "core/Core.h"
#include "engine/base/TypeInfo.h"

namespace Core {

struct StorageEncryptAttribute final : Engine::Attribute {
    explicit StorageEncryptAttribute(std::string password) : Password(std::move(password)) {}

    std::string Password;
};

}  // namespace Core
