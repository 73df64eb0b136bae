/// The base of the patch flow's nodes: each does its work when entered, as a timed sequence on the loop host's
/// component, and is not ticked. Leaving a node, or entering it again, drops the work of its last entry, so a retry
/// always starts that work from the beginning and never runs beside an older attempt.
#pragma once

#include <string>

#include "core/state/BaseStateNode.h"
#include "core/state/StateMachine.h"
#include "engine/async/Scope.h"
#include "loader/Loader.h"

namespace Engine {
class AssetPackage;
}

namespace Loader {

/// The blackboard keys that the patch flow shares with whoever starts it.
namespace PatchKeys {
inline constexpr const char* PackageName = "PackageName";
inline constexpr const char* PlayMode = "PlayMode";
inline constexpr const char* BuildPipeline = "BuildPipeline";
inline constexpr const char* Config = "Config";
inline constexpr const char* CompleteCallBack = "CompleteCallBack";
inline constexpr const char* PatchWindow = "PatchWindow";
inline constexpr const char* PackageVersion = "PackageVersion";
inline constexpr const char* Downloader = "Downloader";
}  // namespace PatchKeys

class PatchStateNode : public BaseStateNode {
protected:
    /// The wait before a node asks the content server, in real seconds, so that each status line can be read.
    static constexpr float StepPause = 0.5f;

    void OnExit() override;
    void OnUpdate() override {}

    /// Runs the work of this entry; that of an earlier one is cancelled first.
    void Start(Task<> work);

    StateMachine& Machine() const { return *_machine; }
    /// The package named under "PackageName"; throws when the package manager has none of that name.
    AssetPackage& Package() const;
    std::string PackageName() const;
    /// Seconds that a request to the content server may take: `PatchFlowSettings::Timeout`.
    static float ServerTimeout();

private:
    TaskHandle _work;
};

}  // namespace Loader
