/// The feature flags of an installation: variants of the game's screens, chosen once per installation and kept in
/// the preferences under "Feature" as the decimal text of the set.
#pragma once

#include <cstdint>

namespace Code {

enum class Feature : std::int32_t {
    None = 0,
    /// The home screen offers the level list instead of the guest list.
    GuestLevel = 1,
    /// The guest view leaves out the guests without a group instead of those of the group "g8".
    GuestOlder = 2,
    /// The home screen and the gold counter use their reversed layouts.
    LayoutReverse = 4,
};

constexpr Feature operator|(Feature a, Feature b) {
    return static_cast<Feature>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

constexpr Feature operator&(Feature a, Feature b) {
    return static_cast<Feature>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

}  // namespace Code
