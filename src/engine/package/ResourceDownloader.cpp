/*
 * Fetches the listed files through a few coroutine lanes that share one cursor into the list. Each
 * lane takes the next file, tries it from the main and fallback addresses in turn, checks it, and
 * stores it on disk or in memory. The lanes interleave only at their waits on one thread, so the
 * counters need no locks. The package is held weakly and locked again after each wait, since it
 * may go away meanwhile. Success, failure, cancelling and the loss of the package all lead to End,
 * which settles the outcome once.
 */
#include "engine/package/ResourceDownloader.h"

#include <algorithm>
#include <numeric>

#include "engine/base/Error.h"
#include "engine/base/Service.h"
#include "engine/base/Time.h"
#include "engine/package/PackageState.h"
#include "engine/services/FileSystem.h"
#include "engine/services/Http.h"

namespace Engine {

// At least one lane and one try remain whatever is passed: a failedTryAgain of 2 gives three
// tries, and -1 gives one.
ResourceDownloader::ResourceDownloader(std::weak_ptr<Detail::PackageState> package, std::vector<ManifestBundle> files,
                                       int downloadingMaxNumber, int failedTryAgain, float timeout)
    : _package(std::move(package)),
      _files(std::move(files)),
      _maxParallel(std::max(1, downloadingMaxNumber)),
      _tries(1 + std::max(0, failedTryAgain)),
      _timeout(timeout),
      _partBytes(_files.size(), 0) {
    for (const ManifestBundle& file : _files) _totalBytes += static_cast<std::int64_t>(file.Size);
    // Copied now, because messages still need the name after the package is gone.
    if (const auto state = _package.lock()) _packageName = state->Name;
}

// A lane clears a file's part before its full size joins _doneBytes, so no file counts twice. A
// failed try drops its part, so the sum can go down.
std::int64_t ResourceDownloader::CurrentDownloadBytes() const {
    return _doneBytes + std::accumulate(_partBytes.begin(), _partBytes.end(), std::int64_t{0});
}

float ResourceDownloader::Progress() const {
    // Also keeps the division below from a zero total. A download that failed shows 0 however far
    // it came; a running one with 30 of 120 bytes shows 0.25.
    if (IsDone() || _totalBytes == 0) return IsSucceeded() || _files.empty() ? 1.0f : 0.0f;
    return static_cast<float>(static_cast<double>(CurrentDownloadBytes()) / static_cast<double>(_totalBytes));
}

void ResourceDownloader::BeginDownload() {
    if (_isStarted) return;
    _isStarted = true;
    if (_files.empty()) return End({}, {});
    const auto state = _package.lock();
    if (!state) return End(_packageName, "the package was destroyed");
    // Only this mode writes to disk; otherwise the bodies stay in memory. The folders must exist
    // before the first lane starts.
    if (state->Parameters.Mode == PlayMode::Hosted) {
        try {
            FileSystem::Disk()->CreateFolders(state->CacheFolder() / "bundles");
            FileSystem::Disk()->CreateFolders(state->CacheFolder() / "downloading");
        } catch (const std::exception& failure) {
            return End(_packageName, failure.what());
        }
    }
    _lanes = std::make_unique<Scope>(&state->Work);
    // A weak pointer, so that the package's scope does not keep the downloader alive. If the
    // download is over by then, End does nothing.
    state->Work.OnEnd([weak = weak_from_this()] {
        if (const auto kept = weak.lock()) kept->End(kept->_packageName, "the package was destroyed");
    });
    // No lane starts without a file to take: 3 files with a limit of 10 give 3 lanes.
    const std::size_t lanes = std::min(_files.size(), static_cast<std::size_t>(_maxParallel));
    for (std::size_t lane = 0; lane < lanes; ++lane) _lanes->Run(Lane(shared_from_this()));
}

void ResourceDownloader::CancelDownload() {
    End(_packageName, "the download was cancelled");
}

// The coroutine keeps its own shared pointer, so the downloader lives as long as a lane does.
Task<> ResourceDownloader::Lane(std::shared_ptr<ResourceDownloader> self) {
    while (!self->IsDone() && self->_next < self->_files.size()) {
        // There is no wait between reading the cursor and moving it, so two lanes never take the
        // same file.
        const std::size_t index = self->_next++;
        const ManifestBundle file = self->_files[index];
        // Each failed try overwrites this, so End reports the reason of the last one.
        std::string failure;
        bool isInstalled = false;
        for (int attempt = 0; attempt < self->_tries && !isInstalled; ++attempt) {
            HttpRequest request;
            bool isHosted = false;
            {
                // Not held across the wait: the package may be destroyed meanwhile, and its scope with this task.
                const auto state = self->_package.lock();
                if (!state) co_return self->End(file.FileName, "the package was destroyed");
                const RemoteServices& remote = *state->Parameters.Remote;
                // With three tries the order is main, fallback, main.
                request.Url = attempt % 2 == 0 ? remote.GetRemoteMainURL(file.FileName)
                                               : remote.GetRemoteFallbackURL(file.FileName);
                isHosted = state->Parameters.Mode == PlayMode::Hosted;
                if (isHosted) request.OutputFile = state->DownloadingBundle(file.FileName);
            }
            // A timeout of 60 gives 10 for connecting and 60 for the transfer; a timeout of 4
            // gives 4 for both.
            request.ConnectTimeout = std::min(self->_timeout, 10.0f);
            request.ReadWriteTimeout = self->_timeout;
            request.MaxResponseBytes = std::max<std::uint64_t>(file.Size, 1);
            request.OnProgress = [weak = std::weak_ptr(self), index](std::uint64_t received, std::uint64_t) {
                if (const auto kept = weak.lock()) {
                    kept->_partBytes[index] = static_cast<std::int64_t>(received);
                    kept->ReportProgress(false);
                }
            };
            const HttpResponse response = co_await Service<Http>().Send(request);
            // Cleared before any check, so that neither a failed try nor a finished file leaves
            // bytes here.
            self->_partBytes[index] = 0;
            // Another lane may have failed, or the download been cancelled, during the wait;
            // nothing is installed after that.
            if (self->IsDone()) co_return;
            const auto state = self->_package.lock();
            if (!state) co_return self->End(file.FileName, "the package was destroyed");
            if (!response.IsOk()) {
                failure = response.Error != HttpError::None
                              ? fmt::format("{} ({})", response.ErrorText, request.Url)
                              : fmt::format("the server answered {} ({})", response.Status, request.Url);
                continue;
            }
            if (response.BodySize != file.Size || response.BodySha256 != file.Sha256) {
                failure = fmt::format("{} is not the file that the manifest lists: {} bytes with SHA-256 {} ({})",
                                      file.FileName, response.BodySize, response.BodySha256, request.Url);
                if (isHosted) FileSystem::Disk()->Remove(request.OutputFile);
                continue;
            }
            try {
                if (isHosted) {
                    // Synced before the rename, so that a crash cannot leave the final name on a
                    // file whose bytes never reached the disk. An exception in either step counts
                    // as a failed try.
                    FileSystem::Disk()->SyncFile(request.OutputFile);
                    FileSystem::Disk()->Rename(request.OutputFile, state->CachedBundle(file.FileName));
                } else {
                    state->Memory->Put(file.FileName, std::make_shared<const Bytes>(response.Body));
                }
                isInstalled = true;
            } catch (const std::exception& error) {
                failure = error.what();
            }
        }
        // One file that runs out of tries ends the whole download.
        if (!isInstalled) co_return self->End(file.FileName, failure);
        ++self->_doneCount;
        self->_doneBytes += static_cast<std::int64_t>(file.Size);
        // The callback may cancel the download. The End below then does nothing, and the loop's
        // condition stops the lane.
        self->ReportProgress(true);
        // Counts finished files and not the cursor, which reaches the end while other lanes are
        // still fetching.
        if (self->_doneCount == self->TotalDownloadCount()) co_return self->End({}, {});
    }
}

void ResourceDownloader::ReportProgress(bool always) {
    if (!OnDownloadProgress || (!always && _reportedFrame == Time::Frame())) return;
    // Forced reports set this too, so bytes that arrive later in the same frame are not reported
    // again.
    _reportedFrame = Time::Frame();
    Guarded([&] { OnDownloadProgress(TotalDownloadCount(), _doneCount, _totalBytes, CurrentDownloadBytes()); });
}

// An empty error stands for success. Only the first ending counts, so a late cancel changes
// nothing.
void ResourceDownloader::End(std::string failedFile, std::string error) {
    if (IsDone()) return;
    const bool succeeded = error.empty();
    if (succeeded) {
        if (const auto state = _package.lock(); state && state->Files) {
            // The files are there now: loads find them, and the next launch may start from this version.
            Guarded([&] {
                state->Use(state->Files->Manifest());
                if (state->HasAllFiles(state->Files->Manifest())) state->MarkInstalled();
            });
        }
    }
    // Whatever else is on its way is of no use now; this may be one of the lanes, which stops at its next wait.
    if (_lanes) _lanes->End();
    if (succeeded) {
        Succeed();
    } else {
        Log::Warning("the download of {} failed at {}: {}", _packageName, failedFile, error);
        if (OnDownloadError) Guarded([&] { OnDownloadError(failedFile, error); });
        Fail(error);
    }
    // Comes last, when the outcome is set, so the callback can already read it from the
    // downloader.
    if (OnDownloadOver) Guarded([&] { OnDownloadOver(succeeded); });
}

}  // namespace Engine
