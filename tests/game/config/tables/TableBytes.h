/// Table bytes written out by hand in tests: raw bytes, and texts with a one-byte length in front.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Testing {

inline std::string Raw(std::initializer_list<int> bytes) {
    std::string out;
    for (int byte : bytes) out.push_back(static_cast<char>(byte));
    return out;
}

/// A text shorter than 128 bytes: its length fits the one-byte form of a compact integer.
inline std::string Text(std::string_view text) {
    return static_cast<char>(text.size()) + std::string(text);
}

}  // namespace Testing
