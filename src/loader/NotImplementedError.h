/// Raised for a message of a kind that its receiver was not written for; the message is the kind's name.
#pragma once

#include <string>

#include "engine/base/Error.h"

namespace Loader {

class NotImplementedError final : public Engine::Error {
public:
    explicit NotImplementedError(const std::string& typeName) : Engine::Error("{}", typeName) {}
};

}  // namespace Loader
