/// JSON values. Objects keep their keys in the order in which they were written.
#pragma once

#include <nlohmann/json.hpp>

namespace Engine {

using Json = nlohmann::ordered_json;

}  // namespace Engine
