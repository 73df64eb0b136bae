/// The disk, with one operation made to fail on purpose: the Nth from now, counting every call. A failing write
/// leaves half of its content behind, as a write cut off would.
#pragma once

#include <memory>

#include "engine/services/FileSystem.h"

namespace Testing {

class FaultyFileSystem final : public Engine::FileSystem {
public:
    enum class Fault {
        /// Only that operation fails; the ones after it work, as after a full disk or a refused write.
        Fails,
        /// That operation and every later one fail, as if the program had stopped there.
        CutsOff,
    };

    /// `operation` counts from 1; 0 fails none. Starts the count again.
    void FailAt(int operation, Fault fault = Fault::Fails);
    /// Every read of that file fails from now on, as on a disk that cannot read it; the count is not touched.
    void RefuseReads(Engine::Path file) { _unreadable = std::move(file); }
    /// Operations since the last `FailAt`.
    int Count() const { return _count; }
    bool HasFailed() const { return _hasFailed; }

    bool Exists(const Engine::Path& file) override;
    Engine::Bytes Read(const Engine::Path& file) override;
    void CreateFolders(const Engine::Path& folder) override;
    void Write(const Engine::Path& file, Engine::BytesView content) override;
    void SyncFile(const Engine::Path& file) override;
    void SyncFolder(const Engine::Path& folder) override;
    void Rename(const Engine::Path& from, const Engine::Path& to) override;
    void Remove(const Engine::Path& file) override;

private:
    /// Counts the operation and says whether it is to fail.
    bool ShouldFail();
    [[noreturn]] void Throw(const Engine::Path& file) const;

    Engine::FileSystem& _disk = *Engine::FileSystem::Disk();
    Engine::Path _unreadable;
    int _count = 0;
    int _failAt = 0;
    Fault _fault = Fault::Fails;
    bool _hasFailed = false;
};

}  // namespace Testing
