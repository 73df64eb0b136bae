/// The name under which tools show a field, such as "相机" for a step's camera. Nothing reads it while the game runs.
#pragma once

#include <string>

#include "core/Core.h"
#include "engine/base/TypeInfo.h"

namespace Core {

struct LabelAttribute final : Attribute {
    explicit LabelAttribute(std::string name) : displayName(std::move(name)) {}

    std::string displayName;
};

}  // namespace Core
