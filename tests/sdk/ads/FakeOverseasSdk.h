/// The store's ads SDK as a test scripts it, registered over the desktop's stand-in: it keeps what the adapter
/// hands it (requests, listeners, ads, views, tracking calls) and answers only when the test says so, from the
/// bridge's callback thread as the real one does from its own.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/JavaBridge.h"
#include "engine/services/JavaValue.h"
#include "sdk/base/SdkEnums.h"

namespace Testing {

class FakeOverseasSdk {
public:
    struct Request {
        SDK::AdFormat Format;
        std::string PlacementId;
        Engine::JavaProxy Listener;
        /// The app-open request's parameters; empty for the others.
        std::string MediaReqId;
        std::vector<std::string> PageInfo;
        int Timeout = 0;
    };
    struct Ad {
        SDK::AdFormat Format;
        Engine::JavaObject Object;
        Engine::JavaProxy Listener;
        /// One for each show, with its reward callback (null but for rewarded ads).
        std::vector<Engine::JavaProxy> Shows;
        bool IsDestroyed = false;
    };
    struct View {
        Engine::JavaObject Object;
        int Width = 0;
        int Height = 0;
        /// The visibility values set, in order.
        std::vector<int> Visibilities;
        int Gravity = -1;
        bool IsAttached = false;
    };
    struct TrackingCall {
        std::string Method;
        std::vector<Engine::JavaValue> Arguments;
    };

    explicit FakeOverseasSdk(Engine::JavaBridge& bridge);
    /// Lets go of what it kept: the ads and views that it made hold its classes, which hold it.
    ~FakeOverseasSdk();
    FakeOverseasSdk(const FakeOverseasSdk&) = delete;
    FakeOverseasSdk& operator=(const FakeOverseasSdk&) = delete;

    /// The `InitParams$Builder` setters called, as "setAppId app-1".
    std::vector<std::string> InitSetters() const;
    bool WasDebugLogOpened() const;
    /// Answers "init" with "onInitComplete".
    void CompleteInit();

    std::vector<Request> Requests(SDK::AdFormat format) const;
    /// Answers the latest request of the kind with a new ad, and returns it.
    Engine::JavaObject Fill(SDK::AdFormat format);
    /// Answers the latest request of the kind with an error result.
    void Fail(SDK::AdFormat format, int code = 3, std::string message = "No fill");
    /// Loaders of the kind throw as they are made.
    void RefuseLoaders(SDK::AdFormat format, bool refuse = true);

    /// The ad behind the Java object.
    Ad AdOf(const Engine::JavaObject& object) const;
    /// The latest ad of the kind.
    Ad LatestAd(SDK::AdFormat format) const;
    /// Calls the ad's listener back, as "onAdExpose" or "onAdClose".
    void Report(const Engine::JavaObject& ad, std::string method, std::vector<Engine::JavaValue> args = {});
    /// Calls the reward callback of the ad's latest show.
    void ReportReward(const Engine::JavaObject& ad, std::string method, std::vector<Engine::JavaValue> args = {});

    /// The banner views built, in order.
    std::vector<View> Views() const;
    /// The height in pixels of the views built from now on.
    void SetBannerHeight(int height);
    /// Building a banner's view throws.
    void BreakViews(bool broken = true);

    std::vector<TrackingCall> TrackingCalls() const;

    /// Calls a proxy from the bridge's callback thread.
    void CallBack(Engine::JavaProxy proxy, std::string method, std::vector<Engine::JavaValue> args = {});

private:
    struct State;

    Engine::JavaBridge& _bridge;
    std::shared_ptr<State> _state;
};

}  // namespace Testing
