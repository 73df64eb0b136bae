/*
 * Passes each file operation on to the real disk unless `ShouldFail` picks it to fail. Every
 * override asks that first, so the count covers refused operations too, and a test can run once to
 * learn `Count` and then fail each operation in turn.
 */
#include "support/FaultyFileSystem.h"

#include "engine/base/Error.h"

namespace Testing {

void FaultyFileSystem::FailAt(int operation, Fault fault) {
    _count = 0;
    _failAt = operation;
    _fault = fault;
    _hasFailed = false;
}

// With `FailAt(3, Fault::CutsOff)`, calls 1 and 2 pass and call 3 and all later ones fail; with
// `Fails`, call 4 passes again.
bool FaultyFileSystem::ShouldFail() {
    ++_count;
    if (_hasFailed && _fault == Fault::CutsOff) return true;
    if (_failAt == 0 || _count != _failAt) return false;
    _hasFailed = true;
    return true;
}

void FaultyFileSystem::Throw(const Engine::Path& file) const {
    throw Engine::Error("a fault was injected at operation {} on {}", _count, file.string());
}

bool FaultyFileSystem::Exists(const Engine::Path& file) {
    if (ShouldFail()) Throw(file);
    return _disk.Exists(file);
}

Engine::Bytes FaultyFileSystem::Read(const Engine::Path& file) {
    if (ShouldFail()) Throw(file);
    // Such a read is counted, but leaves `_hasFailed` as it was.
    if (!_unreadable.empty() && file == _unreadable) throw Engine::Error("{} cannot be read", file.string());
    return _disk.Read(file);
}

void FaultyFileSystem::CreateFolders(const Engine::Path& folder) {
    if (ShouldFail()) Throw(folder);
    _disk.CreateFolders(folder);
}

void FaultyFileSystem::Write(const Engine::Path& file, Engine::BytesView content) {
    if (ShouldFail()) {
        // Only the chosen write leaves half behind, 5 bytes of 10; writes after a cut-off leave
        // nothing.
        if (_count == _failAt) _disk.Write(file, content.substr(0, content.size() / 2));
        Throw(file);
    }
    _disk.Write(file, content);
}

void FaultyFileSystem::SyncFile(const Engine::Path& file) {
    if (ShouldFail()) Throw(file);
    _disk.SyncFile(file);
}

void FaultyFileSystem::SyncFolder(const Engine::Path& folder) {
    if (ShouldFail()) Throw(folder);
    _disk.SyncFolder(folder);
}

void FaultyFileSystem::Rename(const Engine::Path& from, const Engine::Path& to) {
    if (ShouldFail()) Throw(from);
    _disk.Rename(from, to);
}

void FaultyFileSystem::Remove(const Engine::Path& file) {
    if (ShouldFail()) Throw(file);
    _disk.Remove(file);
}

}  // namespace Testing
