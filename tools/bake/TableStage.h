/// The configuration tables: content/tables/<name>.yaml, one file a table, whose rows are YAML maps of the row's
/// fields. They are checked for what the game cannot play and written in the binary form that the game reads,
/// as the loose files "<name>.bytes" (text assets addressed by the table's name).
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Files.h"

namespace Bake {

/// The file names of the six tables, in the order that the game loads them.
std::span<const std::string_view> TableNames();

struct TableSource {
    /// As messages name it: "tables/tbguestinfo.yaml".
    std::string File;
    std::string Text;
};

struct BakedTables {
    /// Table name → the content of its loose file. Empty when anything is wrong.
    std::map<std::string, Engine::Bytes> Tables;
    /// One line each, "file:line: reason".
    std::vector<std::string> Errors;
};

/// Needs the type registry filled: type cells name classes. `isSprite(address)` tells whether the bake makes a
/// sprite at an address ("Image_…"). Every table must be given, once.
BakedTables BakeTables(const std::vector<TableSource>& sources,
                       const std::function<bool(const std::string& address)>& isSprite);

}  // namespace Bake
