/// A notice that an engine object gives to whoever asked, in the order in which they asked.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/async/Scope.h"
#include "engine/base/Error.h"
#include "engine/base/Listener.h"

namespace Engine {

template <class... Args>
class Signal {
public:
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

    /// A listener may connect, disconnect, throw or destroy the signal. Those added meanwhile wait for the next time.
    void Emit(Args... args) const {
        for (const auto& connection : std::vector(_connections)) {
            if (connection->IsLive()) Guarded([&] { connection->Callback(args...); });
        }
    }

private:
    struct Connection {
        Listener<Args...> Callback;
        std::optional<ScopeToken> Token;

        bool IsLive() const { return Callback && (!Token || *Token); }
        void Cut() { Token = ScopeToken{}; }
    };

    void Add(Connection connection) {
        std::erase_if(_connections, [](const auto& old) { return !old->IsLive(); });
        _connections.push_back(std::make_shared<Connection>(std::move(connection)));
    }

    std::vector<std::shared_ptr<Connection>> _connections;
};

}  // namespace Engine
