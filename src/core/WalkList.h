/// A registration list that is walked newest first while its entries may add and remove entries, itself included.
///
/// The loop host's update and teardown lists, the event bus's listeners of one event, the event groups and the
/// storage registry all share its walk rule:
///
/// - the walk starts at the newest entry and, after each call, goes on with the entry added just before the one
///   called, as the list stands after the call;
/// - an entry removed during its own call (by itself or by anything it called) ends the walk there: the older
///   entries are not called in this walk;
/// - an entry added during the walk is newer than every entry still to come, so it waits for the next walk;
/// - an older entry removed before the walk reaches it is not called.
///
/// The walk works on the list itself, never on a copy, and allocates nothing. Entries are found by `==`; the list
/// holds each value at most once. Main thread only.
///
/// Nodes are stable: an entry removed while a walk is inside its call lives until that call returns, and the list
/// itself may be destroyed or moved during a walk (a map of lists may drop an emptied one). A walk that is still
/// going never looks at the list object again, only at its nodes.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>

namespace Core {

template <class T>
class WalkList {
public:
    WalkList() = default;
    WalkList(WalkList&& other) noexcept
        : _oldest(std::move(other._oldest)),
          _newest(std::exchange(other._newest, nullptr)),
          _size(std::exchange(other._size, 0)) {}
    WalkList& operator=(WalkList&& other) noexcept {
        if (this != &other) {
            Clear();
            _oldest = std::move(other._oldest);
            _newest = std::exchange(other._newest, nullptr);
            _size = std::exchange(other._size, 0);
        }
        return *this;
    }
    WalkList(const WalkList&) = delete;
    WalkList& operator=(const WalkList&) = delete;
    ~WalkList() { Clear(); }

    /// Appends the value as the newest entry. False, and nothing changes, when an equal entry is there already.
    bool Add(T value) {
        if (Find(value)) return false;
        auto node = std::make_unique<Node>(std::move(value));
        Node* added = node.get();
        added->Older = _newest;
        (_newest ? _newest->Newer : _oldest) = std::move(node);
        _newest = added;
        ++_size;
        return true;
    }

    /// Removes the oldest entry equal to the value. False when there is none.
    bool Remove(const T& value) {
        Node* node = Find(value);
        if (!node) return false;
        Unlink(*node);
        return true;
    }

    bool Contains(const T& value) const { return Find(value) != nullptr; }

    void Clear() {
        while (_newest) Unlink(*_newest);
    }

    bool IsEmpty() const { return _size == 0; }
    std::size_t Size() const { return _size; }

    /// Calls `call(const T&)` on the entries by the walk rule above. What the call throws ends the walk and goes on
    /// to the caller; the list is left as the call left it.
    template <class Call>
    void WalkNewestFirst(Call&& call) {
        Node* node = _newest;
        while (node) {
            const Pin pin(*node);
            call(std::as_const(node->Value));
            if (!node->IsListed) return;
            node = node->Older;
        }
    }

    /// Calls `call(const T&)` on every entry, oldest first. The calls must not add or remove entries.
    template <class Call>
    void ForEachOldestFirst(Call&& call) const {
        for (const Node* node = _oldest.get(); node; node = node->Newer.get()) call(std::as_const(node->Value));
    }

private:
    struct Node {
        explicit Node(T value) : Value(std::move(value)) {}

        T Value;
        /// The chain of ownership runs from the oldest entry to the newest.
        std::unique_ptr<Node> Newer;
        Node* Older = nullptr;
        /// The walks that are inside this entry's call.
        int Walkers = 0;
        bool IsListed = true;
        /// Set on an entry that was removed while walks were inside its call; the last of them frees it.
        std::unique_ptr<Node> Self;
    };

    /// Keeps a node alive across its call, even when the call throws.
    class Pin {
    public:
        explicit Pin(Node& node) : _node(node) { ++_node.Walkers; }
        ~Pin() {
            if (--_node.Walkers == 0 && !_node.IsListed) std::unique_ptr<Node> freed = std::move(_node.Self);
        }
        Pin(const Pin&) = delete;
        Pin& operator=(const Pin&) = delete;

    private:
        Node& _node;
    };

    Node* Find(const T& value) const {
        for (Node* node = _oldest.get(); node; node = node->Newer.get()) {
            if (node->Value == value) return node;
        }
        return nullptr;
    }

    void Unlink(Node& node) {
        std::unique_ptr<Node>& holder = node.Older ? node.Older->Newer : _oldest;
        std::unique_ptr<Node> owned = std::move(holder);
        holder = std::move(node.Newer);
        (holder ? holder->Older : _newest) = node.Older;
        node.Older = nullptr;
        node.IsListed = false;
        --_size;
        if (node.Walkers > 0) node.Self = std::move(owned);
    }

    std::unique_ptr<Node> _oldest;
    Node* _newest = nullptr;
    std::size_t _size = 0;
};

}  // namespace Core
