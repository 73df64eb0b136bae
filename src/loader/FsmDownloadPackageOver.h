/// Marks the end of a successful download and goes on to clear the cache.
#pragma once

#include "loader/PatchStateNode.h"

namespace Loader {

class FsmDownloadPackageOver final : public PatchStateNode {
protected:
    void OnEnter() override;
};

}  // namespace Loader
