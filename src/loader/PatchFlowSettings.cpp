/*
 * Load keeps no copy of its own, and Reflect ties the name "Timeout" to the field it fills.
 */
#include "loader/PatchFlowSettings.h"

#include "engine/base/TypeBuilder.h"

namespace Loader {

PatchFlowSettings PatchFlowSettings::Load() {
    return LoadOptionalConfig<PatchFlowSettings>(AssetName);
}

void PatchFlowSettings::Reflect(TypeBuilder<PatchFlowSettings>& type) {
    type.Field("Timeout", &PatchFlowSettings::Timeout);
}

}  // namespace Loader
