#include "engine/package/PackageOperation.h"

#include "engine/base/Error.h"

namespace Engine {

void PackageOperation::OnCompleted(std::function<void()> action) {
    if (!action) return;
    if (IsDone()) {
        Guarded(action);
    } else {
        _completed.push_back(std::move(action));
    }
}

void PackageOperation::Succeed() {
    Complete(OperationStatus::Succeeded);
}

void PackageOperation::Fail(std::string error) {
    if (IsDone()) return;
    _error = error.empty() ? std::string("it failed") : std::move(error);
    Complete(OperationStatus::Failed);
}

void PackageOperation::Complete(OperationStatus status) {
    if (IsDone()) return;
    _status = status;
    _progress = 1;
    _done.SetResult();
    // An action may add another, or drop the last owner of this operation.
    for (const auto& action : std::exchange(_completed, {})) Guarded(action);
}

}  // namespace Engine
