/// Starts the content package: builds the patch flow's state machine, shows the patch window, and turns the
/// player's retries into changes of node. The boot component keeps it for as long as it runs.
#pragma once

#include <functional>
#include <memory>

#include "core/events/EventGroup.h"
#include "core/resources/ResConfigSO.h"
#include "core/state/StateMachine.h"
#include "loader/Loader.h"

namespace Loader {

class InitialAssetPackage final : public Object {
public:
    InitialAssetPackage();
    ~InitialAssetPackage() override;

    /// Builds and starts the flow and returns; `callBack` runs once the package is up to date. Throws when the
    /// configuration or the patch window cannot be had.
    void Start(std::function<void()> callBack);

    /// Takes a retry message to the node that it names. Any other message throws a `NotImplementedError`.
    void OnHandleEventMessage(const IEventMessage& message);

    /// Empty before `Start`.
    StateMachine* Machine() const { return _machine.get(); }

private:
    /// The flow's last node calls it.
    void Complete(const std::function<void()>& callBack);

    EventGroup _eventGroup;
    std::shared_ptr<const ResConfigSO> _config;
    std::unique_ptr<StateMachine> _machine;
};

}  // namespace Loader
