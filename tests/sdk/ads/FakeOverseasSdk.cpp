/*
 * Stands in for the overseas ads SDK on the Java side: it registers classes under the names the
 * adapter uses and records what is done to them. Loading an ad only stores a request; the test
 * later answers it with `Fill` or `Fail`, and plays the ad's events with `Report` and
 * `ReportReward`. Those answers run on the bridge's callback thread. The record is shared by
 * several threads, so it is read and changed under one mutex, which is let go before anything is
 * called back. The getters return copies for the same reason.
 */
#include "sdk/ads/FakeOverseasSdk.h"

#include <algorithm>
#include <span>

#include <fmt/format.h>

#include "desktop/sdk/AndroidViews.h"
#include "engine/base/Error.h"
#include "sdk/ads/OverseasAdsJava.h"
#include "sdk/analytics/TrackUtils.h"

namespace Testing {

using Engine::JavaArgs;
using Engine::JavaClass;
using Engine::JavaObject;
using Engine::JavaProxy;
using Engine::JavaValue;
using SDK::AdFormat;
namespace Java = SDK::OverseasAdsJava;

namespace {
// Names for the objects this SDK hands out itself. The adapter meets them as arguments and
// results, not by name.
constexpr std::string_view adClass = "test.FakeAd";
constexpr std::string_view viewClass = "test.FakeView";
constexpr std::string_view errorClass = "test.FakeError";
}  // namespace

/// Touched by the main thread, the UI thread and the callback thread.
struct FakeOverseasSdk::State {
    // Not recursive: code that holds it must not call a method that locks it again.
    mutable std::mutex Mutex;
    std::vector<std::string> InitSetters;
    bool IsDebugLogOpened = false;
    // Empty until `init` is called, which is how `CompleteInit` tells that the start was not asked
    // for.
    JavaProxy InitCallback;
    // In the order of the calls; an answer goes to the last one of its kind.
    std::vector<Request> Requests;
    std::vector<Ad> Ads;
    std::vector<View> Views;
    std::vector<TrackingCall> Tracking;
    // Holds a format at most once, as `RefuseLoaders` erases it before adding it.
    std::vector<AdFormat> Refused;
    int BannerHeight = 80;
    bool AreViewsBroken = false;

    // The caller must hold the mutex, and may use the pointer only as long as it does: adding an
    // ad can move the others in memory. Null for an object that is not on record.
    Ad* Find(const JavaObject& object) {
        const auto found = std::ranges::find(Ads, object, &Ad::Object);
        return found == Ads.end() ? nullptr : &*found;
    }
    // The same rules as for `Find`.
    View* FindView(const JavaObject& object) {
        const auto found = std::ranges::find(Views, object, &View::Object);
        return found == Views.end() ? nullptr : &*found;
    }
};

namespace {

/// A builder whose setters return it and note what they were given.
struct Builder {
    // The setter's name with its first argument, in call order, so the later of two calls to one
    // setter wins when the loader reads them.
    std::vector<std::pair<std::string, JavaValue>> Calls;
};

}  // namespace

FakeOverseasSdk::FakeOverseasSdk(Engine::JavaBridge& bridge) : _bridge(bridge), _state(std::make_shared<State>()) {
    // The registered methods capture this shared pointer and not the fake, so their state is still
    // there if they are called after the fake is gone.
    const auto state = _state;
    // Makes a class whose listed setters can be chained. Only the listed names exist on it, so a
    // setter that the adapter starts to use must be added here.
    const auto builder = [](std::vector<std::string> setters) {
        JavaClass type;
        type.Constructor([](JavaArgs) { return std::make_shared<Builder>(); });
        for (std::string& setter : setters) {
            type.Method(setter, [setter](const JavaObject& self, JavaArgs args) {
                self.State<Builder>().Calls.emplace_back(setter, args[0]);
                return self;
            });
        }
        type.Method("build", [](const JavaObject& self, JavaArgs) {
            // The product is the builder itself: the loaders read what it was given.
            return self;
        });
        return type;
    };
    bridge.RegisterClass(std::string(Java::ReqNativeAdParamsBuilder),
                         builder({"setMediaReqId", "setPageInfo", "setTimeout"}));
    bridge.RegisterClass(std::string(Java::TemplateAdViewAttributesBuilder), builder({}));
    // Keeps the texts in the order they are passed, however many there are.
    struct PageInfo {
        std::vector<std::string> Texts;
    };
    bridge.RegisterClass(std::string(Java::PageInfo), JavaClass().Constructor([](JavaArgs args) {
        auto info = std::make_shared<PageInfo>();
        for (const JavaValue& text : args) info->Texts.push_back(text.As<std::string>());
        return info;
    }));

    JavaClass initBuilder;
    initBuilder.Constructor();
    for (const char* setter : {"setAppId", "setSystemId", "setChannel", "setBrand", "setRegion"}) {
        // Unlike the other builders, this one writes straight into the shared record, as the name
        // and the value with a space between, because a test reads it through `InitSetters` and no
        // loader does.
        initBuilder.Method(setter, [state, setter = std::string(setter)](const JavaObject& self, JavaArgs args) {
            const std::scoped_lock lock(state->Mutex);
            state->InitSetters.push_back(setter + " " + args[0].As<std::string>());
            return self;
        });
    }
    initBuilder.Method("build", [](const JavaObject& self, JavaArgs) { return self; });
    bridge.RegisterClass(std::string(Java::InitParamsBuilder), std::move(initBuilder));

    JavaClass manager;
    manager.Constructor()
        .Method("openDebugLog",
                [state](const JavaObject&, JavaArgs) {
                    const std::scoped_lock lock(state->Mutex);
                    state->IsDebugLogOpened = true;
                })
        .Method("init", [state](const JavaObject&, JavaArgs args) {
            const std::scoped_lock lock(state->Mutex);
            // Only kept here. The start completes when the test calls `CompleteInit`, so the time
            // before that can be tested too.
            state->InitCallback = args[1].As<JavaProxy>();
        });
    // Registered twice on purpose. The single instance can be made only once the class is known to
    // the bridge, and `getInstance` can be added only once there is an instance to return.
    bridge.RegisterClass(std::string(Java::AdLoaderManager), manager);
    const JavaObject instance = bridge.New(Java::AdLoaderManager);
    manager.Static("getInstance", [instance](JavaArgs) { return instance; });
    bridge.RegisterClass(std::string(Java::AdLoaderManager), std::move(manager));

    // One class shape for the four kinds of ad; the format captured here is what tells their
    // requests apart later.
    const auto loader = [state](AdFormat format) {
        return JavaClass()
            .Constructor([state, format](JavaArgs args) {
                {
                    // A refused kind throws from the constructor, so the adapter fails before it
                    // has a loader at all. The lock ends with this block.
                    const std::scoped_lock lock(state->Mutex);
                    if (std::ranges::find(state->Refused, format) != state->Refused.end()) {
                        throw Engine::Error("the loader is out of order");
                    }
                }
                // The loader carries a half-filled request as its state: the format, the id and
                // the listener are known now, the rest comes with `loadAd`.
                return std::make_shared<Request>(
                    Request{format, args[1].As<std::string>(), args[2].As<JavaProxy>(), {}, {}, 0});
            })
            .Method("loadAd", [state](const JavaObject& self, JavaArgs args) {
                // A copy, so that a loader used twice leaves two separate records and its own
                // state stays as constructed.
                Request request = self.State<Request>();
                // The parameters are the builder object itself, since `build` returns it, so its
                // recorded calls can be read directly.
                for (const auto& [setter, value] : args[0].As<JavaObject>().State<Builder>().Calls) {
                    if (setter == "setMediaReqId") request.MediaReqId = value.As<std::string>();
                    if (setter == "setTimeout") request.Timeout = value.As<int>();
                    if (setter == "setPageInfo") request.PageInfo = value.As<JavaObject>().State<PageInfo>().Texts;
                }
                // Taken only for the append; reading the parameters above needs no shared state.
                const std::scoped_lock lock(state->Mutex);
                state->Requests.push_back(std::move(request));
            });
    };
    bridge.RegisterClass(std::string(Java::AppOpenAdLoader), loader(AdFormat::AppOpen));
    bridge.RegisterClass(std::string(Java::TemplateAdLoader), loader(AdFormat::Banner));
    bridge.RegisterClass(std::string(Java::InterstitialAdLoader), loader(AdFormat::Interstitial));
    bridge.RegisterClass(std::string(Java::RewardedAdLoader), loader(AdFormat::Rewarded));

    // Serves both names under which a listener can be set. A later listener replaces the earlier
    // one, and an object that is not on record is passed over.
    const auto attach = [state](const JavaObject& self, JavaArgs args) {
        const std::scoped_lock lock(state->Mutex);
        if (Ad* ad = state->Find(self)) ad->Listener = args[0].As<JavaProxy>();
    };
    bridge.RegisterClass(
        std::string(adClass),
        JavaClass()
            .Constructor()
            .Method("registerAdListener", attach)
            .Method("setAdListener", attach)
            .Method("show",
                    [state](const JavaObject& self, JavaArgs args) {
                        const std::scoped_lock lock(state->Mutex);
                        if (Ad* ad = state->Find(self)) {
                            // One entry for each show, so the list's length is the number of
                            // shows. The second argument, where there is one, is the reward
                            // listener; without it an empty proxy keeps the count right.
                            ad->Shows.push_back(args.Size() > 1 ? args[1].As<JavaProxy>() : JavaProxy());
                        }
                    })
            .Method("destroy",
                    [state](const JavaObject& self, JavaArgs) {
                        const std::scoped_lock lock(state->Mutex);
                        // The record stays after the destruction, so that a test can still look at
                        // the ad.
                        if (Ad* ad = state->Find(self)) ad->IsDestroyed = true;
                    })
            .Method("buildTemplateView", [state, &bridge](const JavaObject&, JavaArgs) {
                // Made before the lock is taken, so the call into the bridge does not run under
                // the mutex. The view's class is registered further down, which is early enough
                // because this runs only when the method is called.
                JavaObject view = bridge.New(viewClass);
                const std::scoped_lock lock(state->Mutex);
                // Thrown before the view is recorded, so a failed build leaves nothing in `Views`.
                if (state->AreViewsBroken) throw Engine::Error("the view cannot be built");
                // As wide as the screen, with the banner height set at this moment. The gravity of
                // -1 marks a view that has had no layout parameters yet.
                state->Views.push_back({view, Desktop::AndroidScreenSize().x, state->BannerHeight, {}, -1, false});
                return view;
            }));

    // Wraps a change to a view into a Java method: lock, look the view up, apply. The change runs
    // under the lock, so it must not call back into the bridge or this class.
    const auto onView = [state](auto change) {
        return [state, change](const JavaObject& self, JavaArgs args) {
            const std::scoped_lock lock(state->Mutex);
            if (View* view = state->FindView(self)) change(*view, args);
        };
    };
    const auto viewSize = [state](bool isWidth) {
        return [state, isWidth](const JavaObject& self, JavaArgs) {
            const std::scoped_lock lock(state->Mutex);
            const View* view = state->FindView(self);
            // An unknown view measures 0 either way.
            return view ? (isWidth ? view->Width : view->Height) : 0;
        };
    };
    bridge.RegisterClass(
        std::string(viewClass),
        JavaClass()
            .Constructor()
            .Method("getWidth", viewSize(true))
            .Method("getHeight", viewSize(false))
            .Method("setVisibility",
                    onView([](View& view, JavaArgs args) { view.Visibilities.push_back(args[0].As<int>()); }))
            .Method("setLayoutParams", onView([](View& view, JavaArgs args) {
                        view.Gravity = args[0].As<JavaObject>().State<Desktop::FrameLayoutParams>().Gravity;
                    }))
            .Method("onAttachedToWindow", onView([](View& view, JavaArgs) { view.IsAttached = true; }))
            .Method("onDetachedFromWindow", onView([](View& view, JavaArgs) { view.IsAttached = false; })));

    struct ErrorResult {
        int Code;
        std::string Message;
    };
    bridge.RegisterClass(
        std::string(errorClass),
        JavaClass()
            .Constructor([](JavaArgs args) {
                return std::make_shared<ErrorResult>(ErrorResult{args[0].As<int>(), args[1].As<std::string>()});
            })
            .Method("getErrCode", [](const JavaObject& self, JavaArgs) { return self.State<ErrorResult>().Code; })
            .Method("getErrMsg", [](const JavaObject& self, JavaArgs) { return self.State<ErrorResult>().Message; }));

    JavaClass tracking;
    for (const char* method :
         {"trackGameLevelStart", "trackGameLevelSuccessful", "trackGameLevelFailed", "trackAdExposeRevenue"}) {
        // The arguments are copied out into a vector, so the record does not depend on the call's
        // own list.
        tracking.Static(method, [state, method = std::string(method)](JavaArgs args) {
            const std::scoped_lock lock(state->Mutex);
            state->Tracking.push_back({method, std::vector<JavaValue>(args.begin(), args.end())});
        });
    }
    bridge.RegisterClass(std::string(SDK::TrackUtils::TrackClass), std::move(tracking));
}

FakeOverseasSdk::~FakeOverseasSdk() {
    // Declared before the lock and so destroyed after it: the proxies and Java objects are
    // released with the mutex already free. They are taken out here because the registered methods
    // share the state and can keep it alive beyond this object.
    State dropped;
    const std::scoped_lock lock(_state->Mutex);
    std::swap(dropped.Requests, _state->Requests);
    std::swap(dropped.Ads, _state->Ads);
    std::swap(dropped.Views, _state->Views);
    std::swap(dropped.InitCallback, _state->InitCallback);
}

std::vector<std::string> FakeOverseasSdk::InitSetters() const {
    const std::scoped_lock lock(_state->Mutex);
    return _state->InitSetters;
}

bool FakeOverseasSdk::WasDebugLogOpened() const {
    const std::scoped_lock lock(_state->Mutex);
    return _state->IsDebugLogOpened;
}

void FakeOverseasSdk::CompleteInit() {
    JavaProxy callback;
    {
        const std::scoped_lock lock(_state->Mutex);
        // Copied under the lock and called without it, as the callback may lead to methods that
        // take the same mutex.
        callback = _state->InitCallback;
    }
    if (!callback) throw Engine::Error("the SDK was not asked to start");
    CallBack(callback, "onInitComplete");
}

std::vector<FakeOverseasSdk::Request> FakeOverseasSdk::Requests(AdFormat format) const {
    const std::scoped_lock lock(_state->Mutex);
    std::vector<Request> found;
    std::ranges::copy_if(_state->Requests, std::back_inserter(found),
                         [format](const Request& request) { return request.Format == format; });
    return found;
}

// Answers the latest request of the kind with a new ad and returns that ad for later reports. The
// request stays on record, so a second call answers it again with another ad. Throws when nothing
// was asked for.
JavaObject FakeOverseasSdk::Fill(AdFormat format) {
    const std::vector<Request> requests = Requests(format);
    if (requests.empty()) throw Engine::Error("no request of that kind to answer");
    JavaObject object = _bridge.New(adClass);
    {
        const std::scoped_lock lock(_state->Mutex);
        // On record before the listener hears of it, because the listener may at once set its own
        // listener on the ad, and that is dropped for an unknown object.
        _state->Ads.push_back({format, object, {}, {}, false});
    }
    const char* method = format == AdFormat::AppOpen        ? "onAppOpenAdLoaded"
                         : format == AdFormat::Banner       ? "onTemplateAdLoaded"
                         : format == AdFormat::Interstitial ? "onInterstitialAdLoaded"
                                                            : "onRewardedAdLoaded";
    CallBack(requests.back().Listener, method, {object});
    return object;
}

// The other answer to the latest request: an error object with this code and message, and no ad.
void FakeOverseasSdk::Fail(AdFormat format, int code, std::string message) {
    const std::vector<Request> requests = Requests(format);
    if (requests.empty()) throw Engine::Error("no request of that kind to answer");
    CallBack(requests.back().Listener, "onError", {_bridge.New(errorClass, code, std::move(message))});
}

void FakeOverseasSdk::RefuseLoaders(AdFormat format, bool refuse) {
    const std::scoped_lock lock(_state->Mutex);
    // Erasing first makes repeated refusals count once, so a single call with false lifts them.
    std::erase(_state->Refused, format);
    if (refuse) _state->Refused.push_back(format);
}

FakeOverseasSdk::Ad FakeOverseasSdk::AdOf(const JavaObject& object) const {
    const std::scoped_lock lock(_state->Mutex);
    if (const Ad* ad = _state->Find(object)) return *ad;
    throw Engine::Error("that is no ad of this SDK");
}

FakeOverseasSdk::Ad FakeOverseasSdk::LatestAd(AdFormat format) const {
    const std::scoped_lock lock(_state->Mutex);
    // From the back, as the newest ad of a kind is the last one added.
    for (auto it = _state->Ads.rbegin(); it != _state->Ads.rend(); ++it) {
        if (it->Format == format) return *it;
    }
    throw Engine::Error("no ad of that kind");
}

void FakeOverseasSdk::Report(const JavaObject& ad, std::string method, std::vector<JavaValue> args) {
    // `AdOf` returns a copy and lets go of the lock before the call goes out. It throws for an ad
    // that is not from here, and `CallBack` throws if no listener was set.
    CallBack(AdOf(ad).Listener, std::move(method), std::move(args));
}

void FakeOverseasSdk::ReportReward(const JavaObject& ad, std::string method, std::vector<JavaValue> args) {
    const Ad found = AdOf(ad);
    if (found.Shows.empty()) throw Engine::Error("the ad was not shown");
    // The listener of the last show. If that show came without one, the proxy is empty and
    // `CallBack` throws.
    CallBack(found.Shows.back(), std::move(method), std::move(args));
}

std::vector<FakeOverseasSdk::View> FakeOverseasSdk::Views() const {
    const std::scoped_lock lock(_state->Mutex);
    return _state->Views;
}

void FakeOverseasSdk::SetBannerHeight(int height) {
    const std::scoped_lock lock(_state->Mutex);
    // Read when a view is built, so views that already exist keep their height.
    _state->BannerHeight = height;
}

void FakeOverseasSdk::BreakViews(bool broken) {
    const std::scoped_lock lock(_state->Mutex);
    _state->AreViewsBroken = broken;
}

std::vector<FakeOverseasSdk::TrackingCall> FakeOverseasSdk::TrackingCalls() const {
    const std::scoped_lock lock(_state->Mutex);
    return _state->Tracking;
}

void FakeOverseasSdk::CallBack(JavaProxy proxy, std::string method, std::vector<JavaValue> args) {
    // Checked on the caller's thread, so a missing listener fails in the test itself and not on
    // the callback thread.
    if (!proxy) throw Engine::Error("nobody listens for {}", method);
    // The proxy, the name and the arguments are held by value, so the task does not lean on this
    // call's parameters; the span is made over the task's own vector.
    _bridge.RunOnCallbackThread([proxy, method = std::move(method), args = std::move(args)] {
        proxy.Invoke(method, std::span<const JavaValue>(args));
    });
}

}  // namespace Testing
