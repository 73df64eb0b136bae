/// The start-up component that picks the installation's feature set: when it is created on the first start, it
/// writes `feature` to the preferences, where the set then stays for good.
///
/// Its value is the template's, unless the configuration asset "ABTesting" (with the program's settings laid over
/// it) names a `feature`. A negative value asks for every flag. It must be created before the first feature test.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "game/Code.h"
#include "game/config/Feature.h"

namespace Code {

class ABTesting final : public Component {
public:
    /// The preference that holds the set, as decimal text.
    static constexpr std::string_view PreferenceKey = "Feature";
    /// The configuration asset whose fields are laid over this component's.
    static constexpr const char* AssetName = "ABTesting";

    static void Reflect(TypeBuilder<ABTesting>& type);

    Feature feature = Feature::None;

protected:
    void Awake() override;
};

}  // namespace Code
