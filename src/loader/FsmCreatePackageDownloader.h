/// Makes a downloader of the files that the device lacks; with none, the flow is done, else it waits for the player to
/// agree to the download.
#pragma once

#include "loader/PatchStateNode.h"

namespace Loader {

class FsmCreatePackageDownloader final : public PatchStateNode {
protected:
    void OnEnter() override;

private:
    Task<> Work();
};

}  // namespace Loader
