/// The analytics service client as the SDK layer uses it: start-up, the remote configuration, and design,
/// progression and ad events. The platform installs one as a service; every call comes from the main thread.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/async/Signal.h"

namespace SDK {

class AnalyticsService {
public:
    // The service's own numbering, which differs from the layer's in places.
    enum class ProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };
    enum class AdAction {
        Undefined = 0,
        Clicked = 1,
        Show = 2,
        FailedShow = 3,
        RewardReceived = 4,
        Request = 5,
        Loaded = 6
    };
    enum class AdType {
        Undefined = 0,
        Video = 1,
        RewardedVideo = 2,
        Playable = 3,
        Interstitial = 4,
        OfferWall = 5,
        Banner = 6,
        AppOpen = 7,
    };
    enum class NoAdReason {
        Undefined = 0,
        Unknown = 1,
        Offline = 2,
        NoFill = 3,
        InternalError = 4,
        InvalidRequest = 5,
        UnableToPrecache = 6,
    };

    virtual ~AnalyticsService() = default;

    virtual void Initialize() = 0;
    /// Asked once a frame until it holds.
    virtual bool IsRemoteConfigsReady() const = 0;
    /// One JSON object of the configuration's keys and values.
    virtual std::string RemoteConfigsJson() const = 0;

    virtual void DesignEvent(std::string_view eventName) = 0;
    /// One to three level names; a score goes with Complete and Fail.
    virtual void ProgressionEvent(ProgressionStatus status, std::span<const std::string> levels,
                                  std::optional<int> score) = 0;
    /// A reason goes with failures only.
    virtual void AdEvent(AdAction action, AdType type, std::string_view network, std::string_view placement,
                         std::optional<NoAdReason> reason) = 0;

    /// Whenever the service has new remote configuration. Main thread.
    Engine::Signal<> RemoteConfigsUpdated;
};

}  // namespace SDK
