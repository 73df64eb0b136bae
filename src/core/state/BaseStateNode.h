/// The base of every state node: it keeps the machine that it was added to.
#pragma once

#include <string>

#include "core/state/IStateNode.h"

namespace Core {

class BaseStateNode : public IStateNode {
public:
    /// The class's name without its namespace, then "状态".
    virtual std::string Describe() const;

protected:
    BaseStateNode() = default;

    /// An override keeps the machine itself or calls this first.
    void OnCreate(StateMachine& machine) override { _machine = &machine; }
    void OnEnter() override = 0;
    void OnExit() override = 0;
    void OnUpdate() override = 0;

    /// Set by `OnCreate`; the machine outlives its nodes.
    StateMachine* _machine = nullptr;
};

}  // namespace Core
