/// Tells the main thread when the app moves between foreground and background, as the platform's app-state
/// notifier reports it. The notifier listens only while someone is subscribed.
#pragma once

#include <memory>
#include <string_view>

#include "engine/base/Listener.h"
#include "sdk/base/SdkEnums.h"

namespace SDK {

/// The platform's notifier: made with the activity and a listener, told to start and stop listening.
inline constexpr std::string_view AppStateNotifierClass = "com.zzz.sdk.AppStateNotifier";
/// Its listener's interface, with "onAppStateChanged"(boolean isBackground).
inline constexpr std::string_view AppStateListenerInterface = "com.zzz.sdk.AppStateNotifier$Listener";

class IAppStateEventClient {
public:
    using Handler = Engine::Listener<AppState>;

    virtual ~IAppStateEventClient() = default;
    /// A null handler is ignored.
    virtual void AddAppStateChanged(Handler handler) = 0;
    /// Removes the last equal handler.
    virtual void RemoveAppStateChanged(const Handler& handler) = 0;
};

/// The client over the platform's notifier. Its handlers always run on the main thread.
class AppStateEventClient final : public IAppStateEventClient {
public:
    /// Makes the notifier with the current activity and this client's callback.
    AppStateEventClient();
    ~AppStateEventClient() override;

    void AddAppStateChanged(Handler handler) override;
    void RemoveAppStateChanged(const Handler& handler) override;

private:
    struct Shared;

    /// Shared with the callback, which the notifier may still call from its thread as this client goes.
    std::shared_ptr<Shared> _shared;
};

/// The launch's client, made on first use.
namespace AppStateEventNotifier {

IAppStateEventClient& Client();

inline void AddAppStateChanged(IAppStateEventClient::Handler handler) {
    Client().AddAppStateChanged(std::move(handler));
}

inline void RemoveAppStateChanged(const IAppStateEventClient::Handler& handler) {
    Client().RemoveAppStateChanged(handler);
}

}  // namespace AppStateEventNotifier
}  // namespace SDK
