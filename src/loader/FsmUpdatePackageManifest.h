/// Takes up the manifest of the version found, then looks for the files that the device lacks.
#pragma once

#include "loader/PatchStateNode.h"

namespace Loader {

class FsmUpdatePackageManifest final : public PatchStateNode {
protected:
    void OnEnter() override;

private:
    Task<> Work();
};

}  // namespace Loader
