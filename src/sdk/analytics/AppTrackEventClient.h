/// Tracking plug-ins: classes that implement `IAppTrackEventClient` and are registered as types are found and
/// made when rule-based tracking is first used in a launch.
#pragma once

#include <string_view>

#include "engine/base/Object.h"
#include "engine/base/Reflect.h"
#include "sdk/analytics/AppTrackEvent.h"

namespace SDK {

class IAppTrackEventClient {
public:
    virtual ~IAppTrackEventClient() = default;
    virtual void Initialize() = 0;
    virtual void TrackEvent(const AppTrackEvent& event) = 0;
    virtual void TrackAdEvent(double value, std::string_view currency, std::string_view unitId, std::string_view format,
                              std::string_view source) = 0;
};

/// The base of plug-ins. A plug-in derives from it, has a default constructor and is added to the type list.
class AppTrackEventClient : public Engine::Object, public IAppTrackEventClient {
public:
    static void Reflect(Engine::TypeBuilder<AppTrackEventClient>& type);

    void TrackAdEvent(double, std::string_view, std::string_view, std::string_view, std::string_view) override {}

protected:
    /// For the plug-in's own use.
    bool _initialized = false;
};

}  // namespace SDK
