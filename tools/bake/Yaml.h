/// YAML sources read into JSON, with the file and line of every part kept for messages.
#pragma once

#include <string>
#include <utility>

#include <yaml-cpp/yaml.h>

#include "engine/base/Error.h"
#include "engine/base/Json.h"

namespace Bake {

/// "file:line" for a part of a file; `file` is named as messages name it (relative to the content folder).
std::string Origin(const std::string& file, const YAML::Node& node);

/// Throws an error that gives the file, line and reason.
YAML::Node ParseYaml(const std::string& text, const std::string& file);

/// Plain scalars are read by the core schema (null, true and false, whole and decimal numbers, .inf and .nan);
/// quoted ones, and those tagged !!str, stay text. Throws for a key given twice in a map.
Engine::Json YamlToJson(const YAML::Node& node, const std::string& file);

/// The text of a scalar; throws when the node is something else.
std::string ScalarText(const YAML::Node& node, const std::string& file, std::string_view what);

template <class... Args>
[[noreturn]] void Fail(const std::string& file, const YAML::Node& at, fmt::format_string<Args...> format,
                       Args&&... args) {
    throw Engine::Error("{}: {}", Origin(file, at), fmt::format(format, std::forward<Args>(args)...));
}

/// Throws unless every key of the map is one of `known`.
void CheckKeys(const YAML::Node& map, const std::string& file, std::initializer_list<std::string_view> known,
               std::string_view what);

}  // namespace Bake
