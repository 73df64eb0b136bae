/// Downloads the files found, reporting progress and every file that could not be had. Leaving the node stops a
/// download that is still going, so that a retry never races an older one over the same files.
#pragma once

#include <memory>

#include "loader/PatchStateNode.h"

namespace Engine {
class ResourceDownloader;
}

namespace Loader {

class FsmDownloadPackageFiles final : public PatchStateNode {
protected:
    void OnEnter() override;
    void OnExit() override;

private:
    Task<> Download(std::shared_ptr<ResourceDownloader> downloader);

    std::shared_ptr<ResourceDownloader> _downloader;
};

}  // namespace Loader
