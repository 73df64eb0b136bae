#include "core/resources/BundleStream.h"

#include "core/resources/FileStreamEncryption.h"
#include "engine/base/Error.h"

namespace Core {

BundleStream::BundleStream(const Path& file, std::uint8_t key) : _file(file, std::ios::binary), _key(key) {
    if (!_file) throw Error("cannot open the bundle {}", file.string());
    _file.seekg(0, std::ios::end);
    _length = static_cast<std::uint64_t>(_file.tellg());
    _file.seekg(0);
}

std::size_t BundleStream::Read(std::span<char> into) {
    _file.read(into.data(), static_cast<std::streamsize>(into.size()));
    const auto count = static_cast<std::size_t>(_file.gcount());
    // A short read at the end sets the stream's failure bits; the next seek must still work.
    if (_file.eof()) _file.clear();
    Scramble(into.first(count), _key);
    return count;
}

void BundleStream::Seek(std::uint64_t position) {
    _file.clear();
    _file.seekg(static_cast<std::streamoff>(position));
}

std::uint64_t BundleStream::Position() {
    return static_cast<std::uint64_t>(_file.tellg());
}

}  // namespace Core
