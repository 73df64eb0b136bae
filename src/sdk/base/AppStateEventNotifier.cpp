/*
 * Carries the platform's foreground and background changes from the notifier's thread to handlers
 * on the main thread. The Java listener checks an atomic flag and queues the new state on
 * `SDKThreadDispatcher`; the queued action then calls the handlers. The first subscription starts
 * the Java notifier and removing the last one stops it, so subscribing and unsubscribing belong on
 * the main thread, where the handler list lives.
 */
#include "sdk/base/AppStateEventNotifier.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "engine/base/Service.h"
#include "engine/services/JavaBridge.h"
#include "sdk/base/SDKAndroidUtils.h"
#include "sdk/base/SDKThreadDispatcher.h"

namespace SDK {

struct AppStateEventClient::Shared {
    /// Main thread only.
    std::vector<Handler> Handlers;
    /// What the notifier's thread may look at.
    std::atomic<bool> HasHandlers = false;
    Engine::JavaObject Notifier;

    void Notify(AppState state) const {
        // A copy: a handler may add or remove others.
        for (const Handler& handler : std::vector(Handlers)) handler(state);
    }
};

AppStateEventClient::AppStateEventClient() : _shared(std::make_shared<Shared>()) {
    // Weak, since the notifier holds the listener and this holds the notifier.
    const std::weak_ptr<Shared> weak = _shared;
    auto listener = Engine::JavaProxy(std::string(AppStateListenerInterface))
                        .On("onAppStateChanged", [weak](Engine::JavaArgs args) {
                            const auto shared = weak.lock();
                            // The flag stands in for `Handlers`, which this thread must not read;
                            // with nobody subscribed, nothing is queued.
                            if (!shared || !shared->HasHandlers) return;
                            const AppState state = args[0].As<bool>() ? AppState::Background : AppState::Foreground;
                            SDKThreadDispatcher::RunOnMainThread([weak, state] {
                                // Locked a second time, because the client may be destroyed while
                                // the action waits in the queue. Capturing `shared` instead would
                                // keep the state alive until the action had run.
                                if (const auto alive = weak.lock()) alive->Notify(state);
                            });
                        });
    _shared->Notifier =
        Engine::Service<Engine::JavaBridge>().New(AppStateNotifierClass, SDKAndroidUtils::Activity(), listener);
}

AppStateEventClient::~AppStateEventClient() = default;

void AppStateEventClient::AddAppStateChanged(Handler handler) {
    if (!handler) return;
    // Started before the handler is stored: if the call throws, the list is still empty and the
    // next add tries to start again.
    if (_shared->Handlers.empty()) _shared->Notifier.Call("startListening");
    _shared->Handlers.push_back(std::move(handler));
    _shared->HasHandlers = true;
}

void AppStateEventClient::RemoveAppStateChanged(const Handler& handler) {
    auto& handlers = _shared->Handlers;
    if (const auto found = std::find(handlers.rbegin(), handlers.rend(), handler); found != handlers.rend()) {
        // The base of a reverse iterator lies one element past the one it refers to, hence the
        // step first: for a match at index 2, `found.base()` is index 3 and
        // `std::next(found).base()` is index 2.
        handlers.erase(std::next(found).base());
    }
    _shared->HasHandlers = !handlers.empty();
    if (handlers.empty()) _shared->Notifier.Call("stopListening");
}

namespace AppStateEventNotifier {

namespace {
struct Holder {
    std::unique_ptr<IAppStateEventClient> Client = std::make_unique<AppStateEventClient>();
};
}  // namespace

IAppStateEventClient& Client() {
    return *Engine::Service<Holder>().Client;
}

}  // namespace AppStateEventNotifier
}  // namespace SDK
