/*
 * Decodes table bytes through one forward-moving position. Lengths and counts are themselves
 * compact integers, so one misread shifts everything after it. Need runs before bytes are taken,
 * because Byte does no check of its own.
 */
#include "game/config/tables/ByteBuf.h"

#include <algorithm>

namespace Code {

void ByteBuf::Need(std::size_t count, const char* what) const {
    if (count > Remaining()) {
        throw SerializationException("{} at byte {} needs {} bytes, and only {} remain", what, _position, count,
                                     Remaining());
    }
}

std::uint32_t ByteBuf::ReadCompactUint() {
    Need(1, "a compact integer");
    const std::uint32_t head = static_cast<std::uint8_t>(_content[_position]);
    std::size_t following = 0;
    std::uint32_t value = 0;
    if (head < 0x80) {
        following = 0;
        value = head;
    } else if (head < 0xC0) {
        following = 1;
        value = head & 0x3F;
    } else if (head < 0xE0) {
        following = 2;
        value = head & 0x1F;
    } else if (head < 0xF0) {
        following = 3;
        value = head & 0x0F;
    } else {
        following = 4;  // the low bits of the head are not part of the value
    }
    // Checked before the position moves, so a truncated integer leaves it on the head byte. For
    // 0x81 0x05 the head gives 1 and one following byte, and the result is (1 << 8) | 5 = 261.
    Need(1 + following, "a compact integer");
    ++_position;
    for (std::size_t i = 0; i < following; ++i) value = (value << 8) | Byte();
    return value;
}

std::size_t ByteBuf::ReadListCount() {
    const int count = ReadSize();
    // The cap keeps a damaged count from making ReadList or ReadMap reserve huge storage.
    return count <= 0 ? 0 : std::min(static_cast<std::size_t>(count), Remaining());
}

bool ByteBuf::ReadBool() {
    Need(1, "a flag");
    return Byte() != 0;
}

std::string ByteBuf::ReadString() {
    const int length = ReadSize();
    if (length <= 0) return {};
    Need(static_cast<std::size_t>(length), "a text");
    std::string text = _content.substr(_position, static_cast<std::size_t>(length));
    _position += static_cast<std::size_t>(length);
    return text;
}

}  // namespace Code
