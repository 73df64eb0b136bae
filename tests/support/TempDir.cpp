/*
 * Makes a uniquely named folder and deletes it with its content.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/base/Error.h"

namespace Testing {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "salon-test-XXXXXX").string();
    // `mkdtemp` writes the chosen name over the X's in place.
    if (!mkdtemp(pattern.data())) throw Engine::Error("cannot make a folder like {}", pattern);
    _path = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The `error_code` overload reports failure without throwing.
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace Testing
