/// A state of a `StateMachine`: the machine calls these as the node is added, entered, ticked and left.
#pragma once

namespace Core {

class StateMachine;

class IStateNode {
public:
    virtual ~IStateNode() = default;

    /// Once, when the node is added to a machine, before the machine can find it.
    virtual void OnCreate(StateMachine& machine) = 0;
    virtual void OnEnter() = 0;
    /// While the node is current, each time the machine is ticked.
    virtual void OnUpdate() = 0;
    virtual void OnExit() = 0;
};

}  // namespace Core
