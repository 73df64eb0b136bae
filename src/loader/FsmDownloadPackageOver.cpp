/*
 * Changes state from within its own entry, so the node waits for nothing.
 */
#include "loader/FsmDownloadPackageOver.h"

#include "loader/FsmClearPackageCache.h"

namespace Loader {

void FsmDownloadPackageOver::OnEnter() {
    Machine().ChangeState<FsmClearPackageCache>();
}

}  // namespace Loader
