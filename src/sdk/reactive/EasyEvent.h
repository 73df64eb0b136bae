/// A typed multicast event: handlers taking the event's arguments, called in the order of their registration.
#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Listener.h"
#include "sdk/reactive/IUnRegister.h"

namespace SDK {

/// What every event offers, whatever its arguments.
class IEasyEvent {
public:
    virtual ~IEasyEvent() = default;
    /// A handler that ignores the event's arguments. Only the returned handle removes it.
    virtual UnRegisterHandle Register(Engine::Listener<> handler) = 0;
};

namespace Detail {

/// What events of every arity share. Handlers are `Engine::Listener`s, so a handler made anew from the same method
/// of the same object is the same handler. The list is replaced, never changed, so a trigger works on the list
/// that it began with: a handler added meanwhile is first called next time, and one removed meanwhile is still
/// called if its turn comes. Main thread only; nothing here is guarded.
template <class... Args>
class EventCore : public IEasyEvent {
public:
    using Handler = Engine::Listener<Args...>;

    EventCore() = default;
    EventCore(const EventCore&) = delete;
    EventCore& operator=(const EventCore&) = delete;

    /// Removes the last registration of an equal handler; without one, nothing changes.
    void UnRegister(const Handler& handler) { _state->Remove(handler); }

    /// Calls the handlers synchronously. One that throws ends the trigger, and the failure reaches the caller.
    void Trigger(Args... args) const {
        // Holding the list keeps it alive while handlers replace it.
        const std::shared_ptr<const List> handlers = _state->Handlers;
        for (const Handler& handler : *handlers) handler(args...);
    }

protected:
    /// Appends the handler. Its handle removes it from this event, which the handle keeps alive meanwhile.
    UnRegisterHandle Add(Handler handler) {
        auto changed = std::make_shared<List>(*_state->Handlers);
        changed->push_back(handler);
        _state->Handlers = std::move(changed);
        return std::make_shared<CustomUnRegister>(
            [state = _state, handler = std::move(handler)] { state->Remove(handler); });
    }

private:
    using List = std::vector<Handler>;

    struct State {
        std::shared_ptr<const List> Handlers = std::make_shared<const List>();

        void Remove(const Handler& handler) {
            const auto found = std::find(Handlers->rbegin(), Handlers->rend(), handler);
            if (found == Handlers->rend()) return;
            auto changed = std::make_shared<List>(*Handlers);
            changed->erase(changed->begin() + (std::distance(found, Handlers->rend()) - 1));
            Handlers = std::move(changed);
        }
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Detail

/// A typed multicast event with handlers of its arguments.
template <class... Args>
class EasyEvent final : public Detail::EventCore<Args...> {
public:
    using Handler = Engine::Listener<Args...>;

    UnRegisterHandle Register(Handler handler) { return this->Add(std::move(handler)); }

    UnRegisterHandle Register(Engine::Listener<> handler) override {
        return this->Add(Handler([handler = std::move(handler)](Args...) { handler(); }));
    }
};

/// The event without arguments.
template <>
class EasyEvent<> final : public Detail::EventCore<> {
public:
    UnRegisterHandle Register(Engine::Listener<> handler) override { return Add(std::move(handler)); }

    /// Calls the handler once at once, then registers it.
    UnRegisterHandle RegisterWithACall(Engine::Listener<> handler) {
        handler();
        return Add(std::move(handler));
    }
};

}  // namespace SDK
