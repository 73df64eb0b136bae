/// A state machine with one node per node class, a current and a previous node, and a blackboard of named values
/// that its nodes share. The nodes switch it themselves; its owner decides whether it is ticked.
///
/// Add every node, fill the blackboard, `Run` once, then `ChangeState`. Node classes are given as a type
/// parameter, a `TypeInfo` or `typeid`, a node of the class, or the class's `ClassId` number. What a node's
/// callbacks throw goes on to the caller. Main thread only.
#pragma once

#include <any>
#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "core/ClassId.h"
#include "core/Core.h"
#include "core/state/IStateNode.h"
#include "engine/base/Error.h"

namespace Core {

class StateMachine {
public:
    /// The owner, of any class, is not owned; it outlives the machine, which it usually holds.
    template <class O>
        requires(!std::is_const_v<O>)
    explicit StateMachine(O* owner) : StateMachine(static_cast<void*>(owner), typeid(O), AsObject(owner)) {}
    explicit StateMachine(std::nullptr_t) : StateMachine(nullptr, typeid(void), nullptr) {}
    ~StateMachine();
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    /// The owner, as the class it was given as.
    void* Owner() const { return _owner; }
    std::type_index OwnerType() const { return _ownerType; }
    /// Null when there is none, or it is not a `T`: given as a `T`, or an `Object` that is one.
    template <class T>
    T* OwnerAs() const {
        if (!_owner) return nullptr;
        if (_ownerType == typeid(T)) return static_cast<T*>(_owner);
        if constexpr (std::is_polymorphic_v<T>) {
            if (_ownerObject) return dynamic_cast<T*>(_ownerObject);
        }
        return nullptr;
    }

    /// The full class name of the node ("Code.Fsm_Hair"), or empty text when there is none.
    std::string CurrentNode() const;
    std::string PreviousNode() const;

    /// Calls the node's `OnCreate`, then keeps it. Throws for no node; refuses a node of a class that is there
    /// already, with an error line, and without calling its `OnCreate`. Gives the node kept for that class.
    IStateNode& AddNode(std::unique_ptr<IStateNode> node);
    template <std::derived_from<IStateNode> T>
    T& AddNode() {
        return static_cast<T&>(AddNode(std::make_unique<T>()));
    }

    /// Enters the node of that class, which becomes the current and the previous node. Throws when there is none,
    /// leaving no current node.
    void Run(ClassId node);
    template <std::derived_from<IStateNode> T>
    void Run() {
        Run(ClassId::Of<T>());
    }

    /// Leaves the current node and enters that of the class, which may be the same one. With no such node, an error
    /// line and no change.
    void ChangeState(ClassId node);
    template <std::derived_from<IStateNode> T>
    void ChangeState() {
        ChangeState(ClassId::Of<T>());
    }
    void ChangeState(const IStateNode& node) { ChangeState(ClassId(typeid(node))); }

    /// Ticks the current node, if any.
    void Update();

    void SetBlackboardValue(std::string key, std::any value);
    /// An empty value, after a warning line, when the key was never set.
    std::any GetBlackboardValue(std::string_view key) const;
    /// The value as a `T`: `T{}` after the warning line when the key was never set. Throws when it holds another
    /// type.
    template <class T>
    T GetBlackboardValue(std::string_view key) const {
        const std::any* value = FindBlackboardValue(key);
        if (!value) return T{};
        if (const T* typed = std::any_cast<T>(value)) return *typed;
        ThrowWrongBlackboardType(key, typeid(T));
    }

private:
    StateMachine(void* owner, std::type_index ownerType, Object* ownerObject);

    template <class O>
    static Object* AsObject(O* owner) {
        if constexpr (std::derived_from<O, Object>) {
            return owner;
        } else {
            return nullptr;
        }
    }

    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    /// Null after the warning line.
    const std::any* FindBlackboardValue(std::string_view key) const;
    [[noreturn]] void ThrowWrongBlackboardType(std::string_view key, const std::type_info& wanted) const;

    void* _owner;
    std::type_index _ownerType;
    /// The same owner when it is an `Object`, for the casts to its other classes.
    Object* _ownerObject;
    std::unordered_map<int, std::unique_ptr<IStateNode>> _nodes;
    std::unordered_map<std::string, std::any, KeyHash, std::equal_to<>> _blackboard;
    IStateNode* _curNode = nullptr;
    IStateNode* _preNode = nullptr;
};

}  // namespace Core
