/// Fetches the files of a package's manifest that this device lacks from the content server, several at once.
/// Each file goes to a temporary name, and takes its own name only once its size and SHA-256 are those that the
/// manifest gives, so an interrupted download never leaves a damaged file where the package would read it.
/// Main thread only; callbacks come on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Scope.h"
#include "engine/package/PackageManifest.h"
#include "engine/package/PackageOperation.h"

namespace Engine {

namespace Detail {
class PackageState;
}

class ResourceDownloader final : public PackageOperation, public std::enable_shared_from_this<ResourceDownloader> {
public:
    ResourceDownloader(std::weak_ptr<Detail::PackageState> package, std::vector<ManifestBundle> files,
                       int downloadingMaxNumber, int failedTryAgain, float timeout);

    int TotalDownloadCount() const { return static_cast<int>(_files.size()); }
    std::int64_t TotalDownloadBytes() const { return _totalBytes; }
    int CurrentDownloadCount() const { return _doneCount; }
    /// Those of finished files and of the parts of others received so far.
    std::int64_t CurrentDownloadBytes() const;

    /// A file that could not be had after all its tries, or whatever else ended the download without success:
    /// every failure is reported here once, before the downloader fails.
    std::function<void(const std::string& fileName, const std::string& error)> OnDownloadError;
    /// At most once a frame while bytes arrive, and when a file is done.
    std::function<void(int totalCount, int currentCount, std::int64_t totalBytes, std::int64_t currentBytes)>
        OnDownloadProgress;
    std::function<void(bool succeeded)> OnDownloadOver;

    /// Starts it; later calls do nothing. With nothing to download it succeeds at once.
    void BeginDownload();
    /// Stops the transfers; the downloader fails.
    void CancelDownload();

    float Progress() const override;

private:
    static Task<> Lane(std::shared_ptr<ResourceDownloader> self);
    void ReportProgress(bool always);
    void End(std::string failedFile, std::string error);

    std::weak_ptr<Detail::PackageState> _package;
    std::vector<ManifestBundle> _files;
    int _maxParallel;
    int _tries;
    float _timeout;
    std::int64_t _totalBytes = 0;
    int _doneCount = 0;
    std::int64_t _doneBytes = 0;
    /// Bytes received so far of each file that is on its way, by its index.
    std::vector<std::int64_t> _partBytes;
    std::string _packageName;
    std::size_t _next = 0;
    std::uint64_t _reportedFrame = 0;
    bool _isStarted = false;
    /// The downloads; ending it cancels their transfers.
    std::unique_ptr<Scope> _lanes;
};

}  // namespace Engine
