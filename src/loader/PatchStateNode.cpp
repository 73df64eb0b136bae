/*
 * Holds one task handle per node, and looks up the package and the timeout at each call instead of
 * keeping them.
 */
#include "loader/PatchStateNode.h"

#include "core/Game.h"
#include "engine/base/Service.h"
#include "engine/package/PackageManager.h"
#include "loader/PatchFlowSettings.h"

namespace Loader {

void PatchStateNode::OnExit() {
    _work.Cancel();
}

void PatchStateNode::Start(Task<> work) {
    _work.Cancel();
    // Needs a behaviour set on Game beforehand, as Init does when it wakes.
    _work = Game::Instance().Behaviour()->Run(std::move(work));
}

std::string PatchStateNode::PackageName() const {
    return _machine->GetBlackboardValue<std::string>(PatchKeys::PackageName);
}

float PatchStateNode::ServerTimeout() {
    return PatchFlowSettings::Load().Timeout;
}

AssetPackage& PatchStateNode::Package() const {
    return Service<PackageManager>().GetPackage(PackageName());
}

}  // namespace Loader
