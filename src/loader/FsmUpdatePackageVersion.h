/// Asks the content server for the package's latest version, then takes up its manifest.
#pragma once

#include "loader/PatchStateNode.h"

namespace Loader {

class FsmUpdatePackageVersion final : public PatchStateNode {
protected:
    void OnEnter() override;

private:
    Task<> Work();
};

}  // namespace Loader
