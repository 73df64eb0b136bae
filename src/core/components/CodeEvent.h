/// An event that code subscribes to and only its owner raises, with the rules of a list of delegates: handlers run
/// in the order in which they were added, one added twice runs twice, and removing one takes away its latest
/// addition. A handler is a `Listener`, so `{this, &Step::OnTouch}` made anew finds the one added before.
#pragma once

#include <algorithm>
#include <vector>

#include "core/Core.h"
#include "engine/base/Error.h"
#include "engine/base/Listener.h"

namespace Core {

template <class Owner, class... Args>
class CodeEvent {
public:
    void Add(Listener<Args...> handler) { _handlers.push_back(std::move(handler)); }

    /// Does nothing for a handler that was never added.
    void Remove(const Listener<Args...>& handler) {
        const auto latest = std::ranges::find(_handlers.rbegin(), _handlers.rend(), handler);
        if (latest != _handlers.rend()) _handlers.erase(std::next(latest).base());
    }

    bool HasHandlers() const { return !_handlers.empty(); }

private:
    friend Owner;

    /// Calls the handlers as they stood when it began: those added or removed meanwhile count from the next time.
    /// What one throws is logged, and the next runs.
    void Raise(Args... args) const {
        if (_handlers.empty()) return;
        const std::vector<Listener<Args...>> handlers = _handlers;
        for (const auto& handler : handlers) Guarded([&] { handler(args...); });
    }

    std::vector<Listener<Args...>> _handlers;
};

}  // namespace Core
