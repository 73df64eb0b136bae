/// An event that code subscribes to and only its owner raises, with the rules of a list of delegates: handlers run
/// in the order in which they were added, one added twice runs twice, and removing one takes away its latest
/// addition. A handler is a `Listener`, so `{this, &Step::OnTouch}` made anew finds the one added before.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/Core.h"
#include "engine/base/Error.h"
#include "engine/base/Listener.h"

namespace Core {

template <class Owner, class... Args>
class CodeEvent {
public:
    void Add(Listener<Args...> handler) { _handlers.push_back({std::move(handler), 0}); }

    /// Does nothing for a handler that was never added.
    void Remove(const Listener<Args...>& handler) {
        const auto latest = std::find_if(_handlers.rbegin(), _handlers.rend(), [&](const Entry& entry) {
            return entry.RemovedIn == 0 && entry.Handler == handler;
        });
        if (latest == _handlers.rend()) return;
        // The raises under way still owe it its call and walk by index, so it leaves the list once they are done.
        if (_raising > 0) {
            latest->RemovedIn = _lastRaise;
        } else {
            _handlers.erase(std::next(latest).base());
        }
    }

    bool HasHandlers() const {
        return std::ranges::any_of(_handlers, [](const Entry& entry) { return entry.RemovedIn == 0; });
    }

private:
    friend Owner;

    struct Entry {
        Listener<Args...> Handler;
        /// The number of the latest raise begun when it was removed during one; 0 while it is in the list.
        std::uint64_t RemovedIn;
    };

    /// Calls the handlers as they stood when it began: those added or removed meanwhile count from the next time.
    /// What one throws is logged, and the next runs.
    void Raise(Args... args) const {
        const std::size_t count = _handlers.size();
        if (count == 0) return;
        ++_raising;
        const std::uint64_t raise = ++_lastRaise;
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint64_t removedIn = _handlers[i].RemovedIn;
            if (removedIn != 0 && removedIn < raise) continue;  // removed before this raise began
            // A copy, since a handler that adds another may move the list.
            const Listener<Args...> handler = _handlers[i].Handler;
            Guarded([&] { handler(args...); });
        }
        if (--_raising == 0) {
            _lastRaise = 0;
            std::erase_if(_handlers, [](const Entry& entry) { return entry.RemovedIn != 0; });
        }
    }

    // Raising changes no handler; only the bookkeeping of removals during it.
    mutable std::vector<Entry> _handlers;
    mutable int _raising = 0;
    mutable std::uint64_t _lastRaise = 0;
};

}  // namespace Core
