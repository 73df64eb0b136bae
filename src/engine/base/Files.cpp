#include "engine/base/Files.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

#include "engine/base/Error.h"

namespace Engine {

Bytes Files::Read(const Path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Error("cannot read {}: {}", file.string(), std::strerror(errno));
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) throw Error("cannot read {}: {}", file.string(), std::strerror(errno));
    return std::move(content).str();
}

void Files::Write(const Path& file, BytesView content) {
    std::error_code failure;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), failure);
    if (failure) throw Error("cannot make the folder of {}: {}", file.string(), failure.message());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) throw Error("cannot write {}: {}", file.string(), std::strerror(errno));
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.close();
    if (!out) throw Error("cannot write {}: {}", file.string(), std::strerror(errno));
}

void Files::WriteAtomically(const Path& file, BytesView content) {
    std::error_code failure;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), failure);
    if (failure) throw Error("cannot make the folder of {}: {}", file.string(), failure.message());
    // The process id keeps two programs writing the same file from sharing one temporary file.
    Path temporary = file;
    temporary += fmt::format(".{}.tmp", ::getpid());
    const int out = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0) throw Error("cannot write {}: {}", temporary.string(), std::strerror(errno));
    const auto fail = [&](std::string_view what) {
        const int code = errno;
        ::close(out);
        std::filesystem::remove(temporary, failure);
        throw Error("cannot {} {}: {}", what, temporary.string(), std::strerror(code));
    };
    for (std::size_t written = 0; written < content.size();) {
        const ssize_t count = ::write(out, content.data() + written, content.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) fail("write");
        written += static_cast<std::size_t>(count);
    }
    if (::fsync(out) != 0) fail("sync");
    if (::close(out) != 0) {
        std::filesystem::remove(temporary, failure);
        throw Error("cannot write {}: {}", temporary.string(), std::strerror(errno));
    }
    std::filesystem::rename(temporary, file, failure);
    if (failure) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw Error("cannot put {} in place: {}", file.string(), failure.message());
    }
}

}  // namespace Engine
