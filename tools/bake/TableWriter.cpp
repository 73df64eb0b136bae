/*
 * Builds a table's bytes in one growing buffer, in call order; each writing call returns the
 * writer, so calls can be chained.
 */
#include "bake/TableWriter.h"

#include <limits>

#include "engine/base/Error.h"

namespace Bake {

TableWriter& TableWriter::Int(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    if (bits < 0x80) {
        Put(bits);
    } else if (bits < 0x4000) {
        // The lead byte's top bits tell the length and the high bits of the value follow them: 300
        // (0x12C) becomes 0x81 0x2C, since Put keeps only the low eight bits.
        Put(0x80 | (bits >> 8));
        Put(bits);
    } else if (bits < 0x200000) {
        Put(0xC0 | (bits >> 16));
        Put(bits >> 8);
        Put(bits);
    } else if (bits < 0x10000000) {
        Put(0xE0 | (bits >> 24));
        Put(bits >> 16);
        Put(bits >> 8);
        Put(bits);
    } else {
        Put(0xF0);
        Put(bits >> 24);
        Put(bits >> 16);
        Put(bits >> 8);
        Put(bits);
    }
    return *this;
}

TableWriter& TableWriter::Count(std::size_t count) {
    // Without this check the cast below would turn a larger count into a wrong or negative number.
    if (count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw Engine::Error("{} elements are more than a table can count", count);
    }
    return Int(static_cast<std::int32_t>(count));
}

TableWriter& TableWriter::Bool(bool value) {
    Put(value ? 1 : 0);
    return *this;
}

TableWriter& TableWriter::String(std::string_view text) {
    // The length counts bytes, not characters.
    Count(text.size());
    _bytes.append(text);
    return *this;
}

TableWriter& TableWriter::Append(const TableWriter& other) {
    _bytes.append(other._bytes);
    return *this;
}

}  // namespace Bake
