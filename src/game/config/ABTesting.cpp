/*
 * Settles the feature set once per installation: Awake lays the optional configuration over the
 * component, then stores the result unless a set is already there.
 */
#include "game/config/ABTesting.h"

#include <cstdint>
#include <string>

#include "engine/base/Enum.h"
#include "engine/base/Service.h"
#include "engine/base/TypeBuilder.h"
#include "engine/services/Preferences.h"

namespace Code {

namespace {

/// Every flag of `Feature` that is a single bit.
std::int32_t AllFlags() {
    std::int32_t all = 0;
    for (const Feature flag : Engine::EnumValues<Feature>()) {
        const auto bits = static_cast<std::int32_t>(flag);
        // Clearing the lowest bit leaves 0 just for a single bit: 4 & 3 is 0, so 4 is kept; 6 & 5
        // is 4, so the combination 6 is skipped.
        if (bits > 0 && (bits & (bits - 1)) == 0) all |= bits;
    }
    return all;
}

}  // namespace

void ABTesting::Reflect(TypeBuilder<ABTesting>& type) {
    type.Base<Component>().Field("feature", &ABTesting::feature);
}

void ABTesting::Awake() {
    LoadOptionalConfigInto(AssetName, *this);

    auto& preferences = Service<Preferences>();
    // A stored set wins over any later template or configuration value.
    if (preferences.HasKey(PreferenceKey)) return;
    const auto wanted = static_cast<std::int32_t>(feature);
    preferences.SetString(PreferenceKey, std::to_string(wanted >= 0 ? wanted : AllFlags()));
}

}  // namespace Code
