/// Whole files in and out. Failures throw an `Error` that names the file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

using Path = std::filesystem::path;
/// Binary data is held in strings throughout, since every library that we use takes them.
using Bytes = std::string;
using BytesView = std::string_view;

namespace Files {

Bytes Read(const Path& file);
/// Makes the folders on the way. An interrupted write leaves a partial file: not for saves.
void Write(const Path& file, BytesView content);

}  // namespace Files
}  // namespace Engine
