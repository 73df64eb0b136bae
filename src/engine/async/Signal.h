/// A notice that an engine object gives to whoever asked, in the order in which they asked.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Scope.h"
#include "engine/base/Error.h"
#include "engine/base/Listener.h"

namespace Engine {

template <class... Args>
class Signal {
public:
    Signal() = default;
    ~Signal() {
        if (!_emitting) return;
        // The emits under way go on over the listeners as they stood, which the outermost one now keeps.
        EmitFrame* outermost = _emitting;
        while (outermost->Outer) outermost = outermost->Outer;
        outermost->Orphaned = std::move(_connections);
        for (EmitFrame* frame = _emitting; frame; frame = frame->Outer) {
            frame->List = &outermost->Orphaned;
            frame->IsSignalGone = true;
        }
    }
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    void Connect(Listener<Args...> listener) { Add({std::move(listener), std::nullopt}); }
    /// Connects until the scope ends.
    void Connect(Scope& scope, Listener<Args...> listener) { Add({std::move(listener), scope.Token()}); }

    void Disconnect(const Listener<Args...>& listener) {
        for (const auto& connection : _connections) {
            if (connection->Callback == listener) connection->Cut();
        }
    }

    void DisconnectAll() {
        for (const auto& connection : _connections) connection->Cut();
    }

    /// A listener may connect, disconnect, throw, emit again or destroy the signal. Those added meanwhile wait for the
    /// next time. The emit itself allocates nothing.
    void Emit(Args... args) const {
        EmitFrame frame{&_connections, _emitting};
        _emitting = &frame;
        // Nothing is removed from the list while an emit walks it, so the count taken now holds those that were
        // there; the connection is held while it runs, as its listener may disconnect it or destroy the signal.
        const std::size_t count = _connections.size();
        for (std::size_t i = 0; i < count; ++i) {
            const std::shared_ptr<Connection> connection = (*frame.List)[i];
            if (connection->IsLive()) Guarded([&] { connection->Callback(args...); });
        }
        if (frame.IsSignalGone) return;
        _emitting = frame.Outer;
        if (!_emitting) Compact();
    }

private:
    struct Connection {
        Listener<Args...> Callback;
        std::optional<ScopeToken> Token;

        bool IsLive() const { return Callback && (!Token || *Token); }
        void Cut() { Token = ScopeToken{}; }
    };
    using Connections = std::vector<std::shared_ptr<Connection>>;

    /// One emit under way, on its caller's stack; nested emits link outwards.
    struct EmitFrame {
        const Connections* List;
        EmitFrame* Outer;
        /// The listeners of a signal destroyed meanwhile, kept by the outermost emit until it returns.
        Connections Orphaned{};
        bool IsSignalGone = false;
    };

    void Add(Connection connection) {
        if (!_emitting) Compact();
        _connections.push_back(std::make_shared<Connection>(std::move(connection)));
    }

    void Compact() const {
        std::erase_if(_connections, [](const auto& old) { return !old->IsLive(); });
    }

    mutable Connections _connections;
    mutable EmitFrame* _emitting = nullptr;
};

}  // namespace Engine
