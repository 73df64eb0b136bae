#include "engine/base/Math.h"

#include <glm/gtc/matrix_access.hpp>

namespace Engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// Into [0, 360), with what rounding leaves just below 360 taken as 0.
float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    return wrapped >= 360.0f - 1e-4f ? 0.0f : wrapped;
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.empty() || text.front() != '#') return std::nullopt;
    text.remove_prefix(1);
    const bool isShort = text.size() == 3 || text.size() == 4;
    if (!isShort && text.size() != 6 && text.size() != 8) return std::nullopt;
    const std::size_t width = isShort ? 1 : 2;
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t i = 0; i * width < text.size(); ++i) {
        int value = 0;
        for (std::size_t j = 0; j < width; ++j) {
            const int digit = HexDigit(text[i * width + j]);
            if (digit < 0) return std::nullopt;
            value = value * 16 + digit;
        }
        channels[i] = static_cast<float>(isShort ? value * 17 : value) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 r = glm::radians(degrees);
    const Quat aboutX = glm::angleAxis(r.x, Vec3(1, 0, 0));
    const Quat aboutY = glm::angleAxis(r.y, Vec3(0, 1, 0));
    const Quat aboutZ = glm::angleAxis(r.z, Vec3(0, 0, 1));
    return aboutY * aboutX * aboutZ;
}

Vec3 ToEuler(const Quat& rotation) {
    // For M = Ry·Rx·Rz: m(1,2) = -sin x, m(0,2) = sin y cos x, m(2,2) = cos y cos x, m(1,0) = sin z cos x and
    // m(1,1) = cos z cos x, with m(row, column).
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const auto at = [&m](int row, int column) { return m[column][row]; };
    const float sinX = Clamp(-at(1, 2), -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y = 0;
    float z = 0;
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        // Looking straight up or down, y and z turn about the same axis: give it all to y.
        y = sinX > 0 ? std::atan2(at(0, 1), at(0, 0)) : std::atan2(-at(0, 1), at(0, 0));
    }
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

}  // namespace Engine
