/*
 * Reads a file into one string and writes one back, byte for byte in binary mode, turning stream
 * and folder errors into an Error.
 */
#include "engine/base/Files.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/base/Error.h"

namespace Engine {

Bytes Files::Read(const Path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Error("cannot read {}: {}", file.string(), std::strerror(errno));
    std::ostringstream content;
    content << in.rdbuf();
    // An empty file sets the fail flag on `content`, not on `in`, so it yields empty Bytes.
    if (in.bad()) throw Error("cannot read {}: {}", file.string(), std::strerror(errno));
    return std::move(content).str();
}

void Files::Write(const Path& file, BytesView content) {
    std::error_code failure;
    // A bare file name has no parent, and creating an empty path would fail.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), failure);
    if (failure) throw Error("cannot make the folder of {}: {}", file.string(), failure.message());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) throw Error("cannot write {}: {}", file.string(), std::strerror(errno));
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Closed before the last test because buffered bytes may only now reach the disk, and the
    // destructor would hide a failure.
    out.close();
    if (!out) throw Error("cannot write {}: {}", file.string(), std::strerror(errno));
}

}  // namespace Engine
