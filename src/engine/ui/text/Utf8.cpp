/*
 * Converts between UTF-8 and code points. Length, Prefix and Decode all step through text with
 * Next, so they agree on what one character is, even in malformed input. Append is the reverse and
 * writes forms that Next accepts.
 */
#include "engine/ui/text/Utf8.h"

namespace Engine::Utf8 {

// `index` must be inside the text. It moves past a whole valid sequence, or by a single byte on an
// error, so callers' loops always advance.
char32_t Next(std::string_view text, std::size_t& index) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(index);
    if (lead < 0x80) {
        ++index;
        return lead;
    }
    std::size_t length = 0;
    char32_t code = 0;
    char32_t least = 0;  // overlong forms below this are refused
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, least = 0x10000;
    }
    // Length 0 means a stray continuation byte or an impossible lead. A sequence cut off by the
    // end of the text fails here too, before any byte outside is read.
    if (length == 0 || index + length > text.size()) {
        ++index;
        return Replacement;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(index + i) & 0xC0) != 0x80) {
            // Skips the lead alone, since the offending byte may begin a good character: C3 41
            // gives Replacement and then 'A'.
            ++index;
            return Replacement;
        }
        // Each byte adds six bits: E2 82 AC goes 2, 0x82, 0x20AC.
        code = (code << 6) | (byte(index + i) & 0x3F);
    }
    // C0 80 would decode to 0, below the 0x80 that needs two bytes, and is refused.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++index;
        return Replacement;
    }
    index += length;
    return code;
}

std::size_t Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) Next(text, i);
    return count;
}

// Never cuts a character in two. A `count` beyond the end gives all of `text`, and the result
// points into the same storage.
std::string_view Prefix(std::string_view text, std::size_t count) {
    std::size_t i = 0;
    for (; i < text.size() && count > 0; --count) Next(text, i);
    return text.substr(0, i);
}

void Append(std::string& text, char32_t code) {
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = Replacement;
    // Picks the shortest form, as Next refuses longer ones: 0x20AC becomes E2 82 AC.
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::u32string Decode(std::string_view text) {
    std::u32string codes;
    codes.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) codes += Next(text, i);
    return codes;
}

}  // namespace Engine::Utf8
