/*
 * Switches between nodes held in a map keyed by class number, so one class can have only one node.
 * The map owns the nodes; the current and previous pointers only point into it. Nodes may switch
 * the machine from inside their own callbacks, so the pointers are moved before `OnEnter` runs.
 */
#include "core/state/StateMachine.h"

#include "core/Message.h"
#include "engine/base/TypeInfo.h"

namespace Core {

namespace {

/// A starting size, not a limit.
constexpr std::size_t ExpectedBlackboardValues = 100;

std::string NameOf(const IStateNode* node) {
    return node ? FullTypeName(typeid(*node)) : std::string();
}

}  // namespace

StateMachine::StateMachine(void* owner, std::type_index ownerType, Object* ownerObject)
    : _owner(owner), _ownerType(ownerType), _ownerObject(ownerObject) {
    _blackboard.reserve(ExpectedBlackboardValues);
}

StateMachine::~StateMachine() = default;

std::string StateMachine::CurrentNode() const {
    return NameOf(_curNode);
}

std::string StateMachine::PreviousNode() const {
    return NameOf(_preNode);
}

// `OnCreate` runs before the node is stored, so if it throws, the node is destroyed and the
// machine stays without it.
IStateNode& StateMachine::AddNode(std::unique_ptr<IStateNode> node) {
    if (!node) throw Error("添加空状态节点,请检查");
    const IStateNode& added = *node;
    const ClassId id(typeid(added));
    if (const auto found = _nodes.find(id.Value()); found != _nodes.end()) {
        MESSAGE_ERROR(fmt::format("状态类型{}已经存在,添加失败", FullTypeName(typeid(added))));
        return *found->second;
    }
    node->OnCreate(*this);
    return *_nodes.emplace(id.Value(), std::move(node)).first->second;
}

void StateMachine::Run(ClassId node) {
    const auto found = _nodes.find(node.Value());
    _curNode = found != _nodes.end() ? found->second.get() : nullptr;
    // Both pointers are set before the check, so a failed `Run` clears the previous node too. No
    // `OnExit` is called here.
    _preNode = _curNode;
    if (!_curNode) throw Error("切换状态节点{}错误,请检查", node.Value());
    _curNode->OnEnter();
}

void StateMachine::ChangeState(ClassId node) {
    const auto found = _nodes.find(node.Value());
    if (found == _nodes.end()) {
        MESSAGE_ERROR("切换到状态失败，当前状态机中不存在该状态");
        return;
    }
    _preNode = _curNode;
    // Before `Run` there is nothing to leave.
    if (_curNode) _curNode->OnExit();
    _curNode = found->second.get();
    // Entering comes last so that a node may switch again from its `OnEnter`: going from A to B,
    // whose `OnEnter` asks for C, leaves B properly and ends with B as previous and C as current.
    _curNode->OnEnter();
}

void StateMachine::Update() {
    if (_curNode) _curNode->OnUpdate();
}

void StateMachine::SetBlackboardValue(std::string key, std::any value) {
    _blackboard.insert_or_assign(std::move(key), std::move(value));
}

std::any StateMachine::GetBlackboardValue(std::string_view key) const {
    const std::any* value = FindBlackboardValue(key);
    return value ? *value : std::any();
}

const std::any* StateMachine::FindBlackboardValue(std::string_view key) const {
    // The map's transparent hash and comparison let the view be looked up without building a
    // string.
    const auto found = _blackboard.find(key);
    if (found != _blackboard.end()) return &found->second;
    MESSAGE_WARNING(fmt::format("Not found blackboard value : {}", key));
    return nullptr;
}

void StateMachine::ThrowWrongBlackboardType(std::string_view key, const std::type_info& wanted) const {
    throw Error("the blackboard value \"{}\" is not a {}", key, FullTypeName(wanted));
}

}  // namespace Core
