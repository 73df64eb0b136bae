/// Reading and writing UTF-8 one code point at a time. Text is UTF-8 throughout; characters are code points.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine::Utf8 {

/// Shown for bytes that are not UTF-8.
inline constexpr char32_t Replacement = 0xFFFD;

/// The code point that starts at `index`, which moves past it. A malformed or cut-off sequence reads as one
/// `Replacement` for its first byte, so every byte is consumed exactly once.
char32_t Next(std::string_view text, std::size_t& index);
std::size_t Length(std::string_view text);
/// The first `count` code points; all of them when there are fewer.
std::string_view Prefix(std::string_view text, std::size_t count);
void Append(std::string& text, char32_t code);
std::u32string Decode(std::string_view text);

}  // namespace Engine::Utf8
