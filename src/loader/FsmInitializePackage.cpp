/*
 * Brings the configured package to a usable state and moves on to the version check, or sends a
 * failure event and stays. The configuration comes from the blackboard, and its play mode decides
 * which parameters the package is given. Errors thrown on the way and errors reported by the
 * operation meet in one text, and a single check of the package's status after the try block
 * decides the outcome.
 */
#include "loader/FsmInitializePackage.h"

#include "core/Message.h"
#include "core/resources/FileStreamDecryption.h"
#include "core/resources/GameQueryServices.h"
#include "core/resources/RemoteServices.h"
#include "core/resources/ResConfigSO.h"
#include "engine/base/Enum.h"
#include "engine/base/Service.h"
#include "engine/package/PackageManager.h"
#include "loader/FsmUpdatePackageVersion.h"
#include "loader/PatchEventDefine.h"

namespace Loader {

// Fills in just what the play mode needs: a simulated build's folder in the editor, a decryption
// for offline play, and for hosted and web play also the query for built-in files and the remote
// addresses. What a mode does not use keeps its default.
PackageParameters FsmInitializePackage::ParametersFor(const ResConfigSO& config) {
    PackageParameters parameters;
    parameters.Mode = config.PlayMode();
    switch (config.PlayMode()) {
        case PlayMode::EditorSimulate:
            parameters.SimulateFolder =
                PackageManager::SimulateBuild(EnumName(config.BuildPipeline()), config.PackageName());
            break;
        case PlayMode::Offline:
            parameters.Decryption = std::make_shared<FileStreamDecryption>(config.BundleKey());
            break;
        case PlayMode::Hosted:
        case PlayMode::Web: {
            parameters.Decryption = std::make_shared<FileStreamDecryption>(config.BundleKey());
            parameters.BuildinQuery = std::make_shared<GameQueryServices>();
            // Both addresses come from the main host: the configured fallback is not trusted to hold this version.
            const std::string host = GetHostServerURL(config);
            parameters.Remote = std::make_shared<Core::RemoteServices>(host, host);
            break;
        }
    }
    return parameters;
}

void FsmInitializePackage::OnEnter() {
    PatchEventDefine::PatchStatesChange::SendEventMessage("初始化资源包！");
    Start(Initialize());
}

Task<> FsmInitializePackage::Initialize() {
    std::string failure;
    AssetPackage* package = nullptr;
    try {
        const auto config = Machine().GetBlackboardValue<std::shared_ptr<const ResConfigSO>>(PatchKeys::Config);
        // Thrown inside the try block, so a missing configuration ends in the same failure event
        // as a failed initialization.
        if (!config) throw Error("the patch flow was started without its configuration");
        auto& packages = Service<PackageManager>();
        package = packages.TryGetPackage(config->PackageName());
        // An existing package is reused, so entering this node again does not create a second one
        // under the same name.
        if (!package) package = &packages.CreatePackage(config->PackageName());
        // A package that is already set up skips the operation and goes straight on to the version
        // check.
        if (package->InitializeStatus() != OperationStatus::Succeeded) {
            const std::shared_ptr<PackageOperation> operation = package->InitializeAsync(ParametersFor(*config));
            co_await operation->Wait();
            if (!operation->IsSucceeded()) failure = operation->Error();
            // The package manager may have been ended meanwhile, and the package with it.
            package = packages.TryGetPackage(config->PackageName());
        }
    } catch (const std::exception& error) {
        failure = error.what();
        // Keeps the warning below from being blank when the exception carries no text.
        if (failure.empty()) failure = "the package could not be set up";
    }
    // Tests the package rather than the failure text, which also covers a package that vanished
    // during the wait while the operation itself reported no error.
    if (!package || package->InitializeStatus() != OperationStatus::Succeeded) {
        MESSAGE_WARNING(failure);
        PatchEventDefine::InitializeFailed::SendEventMessage();
        co_return;
    }
    MESSAGE_LOG("Init resource package version : " + package->GetPackageVersion());
    Machine().ChangeState<FsmUpdatePackageVersion>();
}

std::string FsmInitializePackage::GetHostServerURL(const ResConfigSO& config) {
    return config.HostServerURL();
}

}  // namespace Loader
