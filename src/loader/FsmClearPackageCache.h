/// Deletes the downloaded files that the new manifest no longer uses; however that goes, the flow is then done.
#pragma once

#include "loader/PatchStateNode.h"

namespace Loader {

class FsmClearPackageCache final : public PatchStateNode {
protected:
    void OnEnter() override;

private:
    Task<> Work();
};

}  // namespace Loader
