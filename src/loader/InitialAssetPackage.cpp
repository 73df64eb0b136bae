/*
 * Wires the patch flow together. Start resets the package manager, subscribes to the player's
 * messages, builds the machine and its blackboard, makes the window and runs the first node. From
 * then on the nodes move the flow forward themselves, and OnHandleEventMessage steps in when the
 * player answers a box. The last node ends it through Complete.
 */
#include "loader/InitialAssetPackage.h"

#include "engine/base/Service.h"
#include "engine/base/TypeInfo.h"
#include "engine/package/PackageManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "loader/BuiltInResources.h"
#include "loader/FsmClearPackageCache.h"
#include "loader/FsmCreatePackageDownloader.h"
#include "loader/FsmDownloadPackageFiles.h"
#include "loader/FsmDownloadPackageOver.h"
#include "loader/FsmInitializePackage.h"
#include "loader/FsmUpdatePackageManifest.h"
#include "loader/FsmUpdatePackageVersion.h"
#include "loader/FsmUpdaterDone.h"
#include "loader/NotImplementedError.h"
#include "loader/PatchWindow.h"
#include "loader/UserEventDefine.h"

namespace Loader {

InitialAssetPackage::InitialAssetPackage() = default;
InitialAssetPackage::~InitialAssetPackage() = default;

void InitialAssetPackage::Start(std::function<void()> callBack) {
    // A second start begins from a package manager that has forgotten the first.
    auto& packages = Service<PackageManager>();
    if (packages.IsInitialized()) {
        // An initialized manager may still lack this package, for instance when an earlier start
        // stopped before creating it.
        if (AssetPackage* package = packages.TryGetPackage("DefaultPackage")) package->UnloadUnusedAssets();
        packages.Destroy();
    }
    packages.Initialize();

    // Without this a second start would subscribe twice, and one click would change the node
    // twice.
    _eventGroup.RemoveAllListener();
    const EventListener listener{this, &InitialAssetPackage::OnHandleEventMessage};
    _eventGroup.AddListener<UserEventDefine::UserTryInitialize>(listener);
    _eventGroup.AddListener<UserEventDefine::UserBeginDownloadWebFiles>(listener);
    _eventGroup.AddListener<UserEventDefine::UserTryUpdatePackageVersion>(listener);
    _eventGroup.AddListener<UserEventDefine::UserTryUpdatePatchManifest>(listener);
    _eventGroup.AddListener<UserEventDefine::UserTryDownloadWebFiles>(listener);

    _machine = std::make_unique<StateMachine>(this);
    _machine->AddNode<FsmInitializePackage>();
    _machine->AddNode<FsmUpdatePackageVersion>();
    _machine->AddNode<FsmUpdatePackageManifest>();
    _machine->AddNode<FsmCreatePackageDownloader>();
    _machine->AddNode<FsmDownloadPackageFiles>();
    _machine->AddNode<FsmDownloadPackageOver>();
    _machine->AddNode<FsmClearPackageCache>();
    _machine->AddNode<FsmUpdaterDone>();

    // The blackboard is filled before Run, because nodes read their values from it once entered.
    _config = std::make_shared<const ResConfigSO>(ResConfigSO::Load());
    _machine->SetBlackboardValue(PatchKeys::PackageName, _config->PackageName());
    _machine->SetBlackboardValue(PatchKeys::PlayMode, _config->PlayMode());
    _machine->SetBlackboardValue(PatchKeys::BuildPipeline, _config->BuildPipeline());
    _machine->SetBlackboardValue(PatchKeys::Config, _config);
    // Wrapped in std::function<void()> explicitly, since FsmUpdaterDone reads the key as exactly
    // that type. The lambda holds this object's address, so the object must outlive the flow.
    _machine->SetBlackboardValue(PatchKeys::CompleteCallBack,
                                 std::function<void()>([this, callBack = std::move(callBack)] { Complete(callBack); }));

    // The window listens from the moment it is made, so it hears the first node, which runs before the window is
    // on the blackboard.
    SceneObject& window = BuiltInResources::LoadTemplate(PatchWindow::TemplateName)->Instantiate();
    _machine->Run<FsmInitializePackage>();
    // Stored as a Ref, which the last node tests before it destroys the window.
    _machine->SetBlackboardValue(PatchKeys::PatchWindow, Ref<SceneObject>(window));
}

void InitialAssetPackage::OnHandleEventMessage(const IEventMessage& message) {
    using namespace UserEventDefine;
    if (dynamic_cast<const UserTryInitialize*>(&message)) {
        _machine->ChangeState<FsmInitializePackage>();
    } else if (dynamic_cast<const UserBeginDownloadWebFiles*>(&message)) {
        // The player has agreed to the download, so the flow goes straight on to the node that
        // fetches the files.
        _machine->ChangeState<FsmDownloadPackageFiles>();
    } else if (dynamic_cast<const UserTryUpdatePackageVersion*>(&message)) {
        _machine->ChangeState<FsmUpdatePackageVersion>();
    } else if (dynamic_cast<const UserTryUpdatePatchManifest*>(&message)) {
        _machine->ChangeState<FsmUpdatePackageManifest>();
    } else if (dynamic_cast<const UserTryDownloadWebFiles*>(&message)) {
        // A retry after a failed file goes back to FsmCreatePackageDownloader, not to the download
        // node itself.
        _machine->ChangeState<FsmCreatePackageDownloader>();
    } else {
        throw NotImplementedError(FullTypeName(typeid(message)));
    }
}

void InitialAssetPackage::Complete(const std::function<void()>& callBack) {
    // Listeners go first, so that no late answer can move the finished flow to another node while
    // the callback runs.
    _eventGroup.RemoveAllListener();
    if (callBack) callBack();
}

}  // namespace Loader
