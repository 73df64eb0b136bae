/// What the patch flow can be tuned with, through the settings laid over the configuration ("PatchFlowSettings":
/// {"Timeout": 20}), for networks that are slower or faster than most.
#pragma once

#include "engine/base/Reflect.h"
#include "loader/Loader.h"

namespace Loader {

struct PatchFlowSettings {
    static constexpr const char* AssetName = "PatchFlowSettings";

    /// Seconds that a request to the content server may take, and that a download may go without a byte.
    float Timeout = 60;

    /// The defaults with the settings laid over them.
    static PatchFlowSettings Load();

    static void Reflect(TypeBuilder<PatchFlowSettings>& type);
};

}  // namespace Loader
