/// What every operation of a package and every load handle shares: whether it is over, how it went, how far it is,
/// and who is told when it ends. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/Wait.h"

namespace Engine {

enum class OperationStatus { Running, Succeeded, Failed };

class PackageOperation {
public:
    PackageOperation() = default;
    virtual ~PackageOperation() = default;
    PackageOperation(const PackageOperation&) = delete;
    PackageOperation& operator=(const PackageOperation&) = delete;

    OperationStatus Status() const { return _status; }
    bool IsDone() const { return _status != OperationStatus::Running; }
    bool IsSucceeded() const { return _status == OperationStatus::Succeeded; }
    /// Why it failed; empty otherwise.
    const std::string& Error() const { return _error; }
    /// From 0 to 1.
    virtual float Progress() const { return IsDone() ? 1.0f : _progress; }

    /// Calls `action` when the operation ends, or at once when it has; those given first are called first. What
    /// it throws is logged.
    void OnCompleted(std::function<void()> action);
    /// Resumes once the operation is over, however it went. Never throws.
    Task<> Wait() const { return _done.Result(); }

protected:
    /// Only the first outcome counts.
    void Succeed();
    void Fail(std::string error);
    void SetProgress(float progress) { _progress = progress; }

private:
    void Complete(OperationStatus status);

    OperationStatus _status = OperationStatus::Running;
    std::string _error;
    float _progress = 0;
    std::vector<std::function<void()>> _completed;
    CompletionSource<> _done;
};

/// An operation that anyone may end: for the package's own steps.
class PackageStep final : public PackageOperation {
public:
    using PackageOperation::Fail;
    using PackageOperation::SetProgress;
    using PackageOperation::Succeed;
};

/// The answer to a request for the latest version of a package.
class PackageVersionOperation final : public PackageOperation {
public:
    /// Empty unless it succeeded.
    const std::string& PackageVersion() const { return _version; }

    void Succeed(std::string version) {
        _version = std::move(version);
        PackageOperation::Succeed();
    }
    using PackageOperation::Fail;

private:
    std::string _version;
};

}  // namespace Engine
