/*
 * Answers the ads SDK's Java calls from local settings and draws the ads as the game's own cards
 * and strips. A loader's `loadAd` goes to `Answer`, which makes an ad object after a delay and
 * reports it; showing that ad leads through `Show` to `OpenCard`, and changes to a banner's view
 * lead to `SyncBanner`. Handlers may run on other threads, so they change shared state under its
 * mutex and post the drawing to the main thread through the queue's inbox. Listeners are called
 * through `Report`, on the bridge's callback thread.
 */
#include "desktop/sdk/DesktopAds.h"

#include <cmath>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "desktop/sdk/AndroidViews.h"
#include "desktop/sdk/HouseAdBanner.h"
#include "desktop/sdk/HouseAdCard.h"
#include "desktop/sdk/StandInQueue.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/JavaBridge.h"
#include "sdk/ads/OverseasAdsJava.h"
#include "sdk/base/SdkEnums.h"
#include "sdk/base/SdkText.h"

namespace Desktop {

using Engine::JavaArgs;
using Engine::JavaObject;
using Engine::JavaProxy;
using Engine::JavaValue;
using SDK::AdFormat;
namespace Java = SDK::OverseasAdsJava;
namespace Own = DesktopAdsJava;

namespace {

// Keeps the vertical part of a gravity. Top and centred is 48 | 1 = 49, and 49 & 0x70 is 48 again,
// `GravityTop`; bottom and centred is 81, which gives 80.
constexpr int verticalGravityMask = 0x70;

/// What every handler of the stand-in shares. The settings do not change after registration.
struct Context {
    // Handlers and queued calls share the ownership of this context but not of the bridge, which
    // has to outlive them.
    Engine::JavaBridge& Bridge;
    // Fetched once at registration, so that a handler on another thread never has to look up the
    // queue's service.
    std::shared_ptr<StandInQueue::Inbox> Queue;
    DesktopAdsSettings Settings;

    // The result points into `Settings` and lasts as long as the context. Native ads would take
    // the rewarded settings, but no loader registered below asks for them.
    const DesktopAdKind& For(AdFormat format) const {
        switch (format) {
            case AdFormat::AppOpen:
                return Settings.AppOpen;
            case AdFormat::Banner:
                return Settings.Banner;
            case AdFormat::Interstitial:
                return Settings.Interstitial;
            case AdFormat::Rewarded:
            case AdFormat::Native:
                break;
        }
        return Settings.Rewarded;
    }
};
using Shared = std::shared_ptr<Context>;

/// A loaded ad. The main thread attaches its listener; the UI thread shows it.
struct LoadedAd {
    std::mutex Mutex;
    // Written by `Answer` before the ad is handed to a listener and only read after that, which is
    // why it is read without the lock.
    AdFormat Format = AdFormat::Interstitial;
    JavaProxy Listener;
    bool IsShown = false;
    bool IsDestroyed = false;

    // Returns a copy, so that the caller can use the listener without holding the lock.
    JavaProxy CurrentListener() {
        const std::scoped_lock lock(Mutex);
        return Listener;
    }
};

/// A banner's view, which the content view places and the UI thread changes.
struct BannerView {
    std::mutex Mutex;
    JavaObject Ad;
    // Filled in together with `Ad` by `buildTemplateView`, before the view is returned to its
    // caller, and not changed after.
    Engine::Vec2i Size{0};
    int Visibility = ViewVisible;
    int Gravity = GravityBottom | GravityCenterHorizontal;
    bool IsAttached = false;
    // The main thread's own.
    bool HasExposed = false;
    // Null while the view is off the content view; `SyncBanner` opens and destroys it.
    Engine::Ref<HouseAdBanner> Strip;
};

/// A loader: the kind of ad that it asks for, and whom it tells.
struct Loader {
    AdFormat Format = AdFormat::Interstitial;
    JavaProxy Listener;
};

struct ErrorResult {
    int Code = 0;
    std::string Message;
};

/// Calls the Java side's listener back on the bridge's callback thread.
void Report(const Shared& context, const JavaProxy& listener, std::string method, std::vector<JavaValue> args = {}) {
    // A missing listener is allowed, so callers need not check: an ad shown without a reward
    // callback comes through here too.
    if (!listener) return;
    context->Bridge.RunOnCallbackThread([listener, method = std::move(method), args = std::move(args)] {
        // A method that the listener does not implement is skipped, so callers can report an event
        // without knowing whether this listener takes it.
        if (listener.Implements(method)) listener.Invoke(method, std::span<const JavaValue>(args));
    });
}

// This, `LoadedMethod` and `CardKind` have to agree on each format. All three fall back to the
// interstitial, so a new format that is left out of one of them gives no error but a mismatched
// ad.
std::string_view AdClass(AdFormat format) {
    switch (format) {
        case AdFormat::AppOpen:
            return Own::AppOpenAd;
        case AdFormat::Banner:
            return Own::TemplateAd;
        case AdFormat::Rewarded:
            return Own::RewardedAd;
        case AdFormat::Interstitial:
        case AdFormat::Native:
            break;
    }
    return Own::InterstitialAd;
}

std::string LoadedMethod(AdFormat format) {
    switch (format) {
        case AdFormat::AppOpen:
            return "onAppOpenAdLoaded";
        case AdFormat::Banner:
            return "onTemplateAdLoaded";
        case AdFormat::Rewarded:
            return "onRewardedAdLoaded";
        case AdFormat::Interstitial:
        case AdFormat::Native:
            break;
    }
    return "onInterstitialAdLoaded";
}

HouseAdCard::Kind CardKind(AdFormat format) {
    switch (format) {
        case AdFormat::AppOpen:
            return HouseAdCard::Kind::AppOpen;
        case AdFormat::Rewarded:
            return HouseAdCard::Kind::Rewarded;
        default:
            return HouseAdCard::Kind::Interstitial;
    }
}

/// A request, answered as the settings say for its kind.
void Answer(const Shared& context, const Loader& loader) {
    const DesktopAdKind& kind = context->For(loader.Format);
    // A negative delay from the settings counts as 0.
    const auto delay = static_cast<double>(std::max(kind.Delay, 0.0f));
    switch (kind.Answer) {
        case AdAnswer::Fill:
            // The closure copies the loader's format and listener, so the answer does not depend
            // on the state of the loader's Java object. The ad itself is made only when the delay
            // is over.
            context->Queue->After(delay, [context, loader] {
                JavaObject ad = context->Bridge.New(AdClass(loader.Format));
                ad.State<LoadedAd>().Format = loader.Format;
                Report(context, loader.Listener, LoadedMethod(loader.Format), {ad});
            });
            break;
        case AdAnswer::NoFill:
            // Having no ad is a regular answer: it waits for the same delay and reaches the
            // listener as an `ErrorResult` object.
            context->Queue->After(delay, [context, listener = loader.Listener] {
                Report(context, listener, "onError",
                       {context->Bridge.New(Own::ErrorResult, Own::NoFillCode, "No fill")});
            });
            break;
        case AdAnswer::Fail:
            // Thrown straight out of `loadAd`, without the delay and without a call to the
            // listener, so that the caller meets a failing request rather than an empty one.
            throw Engine::Error("the desktop's ads refuse {} requests, as the DesktopAds settings ask",
                                SDK::ToText(loader.Format));
        // The listener hears nothing at all, neither an ad nor an error, so the caller is left
        // waiting.
        case AdAnswer::Never:
            break;
    }
}

/// On the main thread: the card of a full-screen ad, which reports what the player does with it.
void OpenCard(const Shared& context, const JavaObject& ad, const JavaProxy& rewardCallback) {
    auto& state = ad.State<LoadedAd>();
    // Read once for the whole card, so its exposure and its closing reach the same listener even
    // if another one is registered while it is open.
    const JavaProxy listener = state.CurrentListener();
    // The reward goes to the callback that was given to `show`, the closing to the ad's own
    // listener. Either may be null.
    HouseAdCard::Open(CardKind(state.Format), context->Settings.RewardSeconds,
                      {.Rewarded = [context, rewardCallback] { Report(context, rewardCallback, "onReward"); },
                       .Closed = [context, listener] { Report(context, listener, "onAdClose"); }});
    Report(context, listener, "onAdExpose");
}

/// On the UI thread, as the SDK's "show".
void Show(const Shared& context, const JavaObject& ad, JavaArgs args) {
    // The second argument is optional; full-screen ads without a reward are shown with the first
    // alone.
    const JavaProxy rewardCallback = args.Size() > 1 ? args[1].As<JavaProxy>() : JavaProxy();
    auto& state = ad.State<LoadedAd>();
    std::string failure;
    JavaProxy listener;
    {
        // The check and the mark share one lock, so of two calls at the same moment only one gets
        // through. A refused call sets the mark as well: a destroyed ad fails first as destroyed
        // and, at the next call, as shown already.
        const std::scoped_lock lock(state.Mutex);
        if (state.IsDestroyed) failure = "the ad was destroyed";
        if (state.IsShown) failure = "the ad has been shown already";
        state.IsShown = true;
        listener = state.Listener;
    }
    if (failure.empty()) {
        // The calling thread does not wait for the card: `show` returns at once, and what follows
        // is told through the listeners.
        context->Queue->Post([context, ad, rewardCallback] { OpenCard(context, ad, rewardCallback); });
    } else if (rewardCallback) {
        // With a reward callback the failure goes there, as a message alone; without one the ad's
        // listener gets a code and the message.
        Report(context, rewardCallback, "onFailed", {failure});
    } else {
        Report(context, listener, "onAdError", {Own::ShowErrorCode, failure});
    }
}

/// On the main thread: the strip follows its view's placement; its first showing is the banner's exposure.
void SyncBanner(const Shared& context, const JavaObject& view) {
    auto& state = view.State<BannerView>();
    bool isAttached = false;
    bool isVisible = false;
    bool isAtTop = false;
    int height = 0;
    JavaObject ad;
    {
        // Copies the state under the lock and works on the copy without it. What counts is the
        // state at this moment, not the change that posted the call: a view shown and hidden again
        // before the first of the two calls runs is found hidden by both.
        const std::scoped_lock lock(state.Mutex);
        isAttached = state.IsAttached;
        isVisible = state.Visibility == ViewVisible;
        isAtTop = (state.Gravity & verticalGravityMask) == GravityTop;
        height = state.Size.y;
        ad = state.Ad;
    }
    // `HasExposed` stays set, so a banner that is put back gets a new strip but reports no second
    // exposure. A view that never had a strip passes through here unchanged.
    if (!isAttached) {
        if (state.Strip) state.Strip->GetObject().Destroy();
        state.Strip = nullptr;
        return;
    }
    if (!state.Strip) {
        // The listener is looked up at each click and not when the strip opens, so one that is set
        // later still hears the clicks.
        state.Strip = &HouseAdBanner::Open(
            [context, ad] { Report(context, ad.State<LoadedAd>().CurrentListener(), "onAdClick"); });
    }
    state.Strip->Place(height, isAtTop, isVisible);
    // A banner that is attached while hidden is exposed at the first call that finds it visible.
    if (isVisible && !state.HasExposed) {
        state.HasExposed = true;
        Report(context, ad.State<LoadedAd>().CurrentListener(), "onAdExpose");
    }
}

// Serves as the builders' setter: it returns the builder, so that calls can be chained, and drops
// the value.
JavaValue Self(const JavaObject& self, JavaArgs) {
    return self;
}

void RegisterAds(const Shared& context) {
    Engine::JavaBridge& bridge = context->Bridge;
    // Builds a new class at each call. The three full-screen kinds behave alike here; what tells
    // their objects apart is the `Format` that `Answer` writes into them. This lambda may hold
    // `context` by reference because it is used in this function alone, while the handlers inside
    // take a copy, as the bridge keeps them.
    const auto ad = [&context] {
        return Engine::JavaClass()
            .Constructor([](JavaArgs) { return std::make_shared<LoadedAd>(); })
            .Method("registerAdListener",
                    [](const JavaObject& self, JavaArgs args) {
                        auto& state = self.State<LoadedAd>();
                        const std::scoped_lock lock(state.Mutex);
                        state.Listener = args[0].As<JavaProxy>();
                    })
            .Method("show", [context](const JavaObject& self, JavaArgs args) { Show(context, self, args); })
            .Method("destroy", [](const JavaObject& self, JavaArgs) {
                // Destroying an ad only raises the flag on which a later `Show` is refused.
                auto& state = self.State<LoadedAd>();
                const std::scoped_lock lock(state.Mutex);
                state.IsDestroyed = true;
            });
    };
    bridge.RegisterClass(std::string(Own::AppOpenAd), ad());
    bridge.RegisterClass(std::string(Own::InterstitialAd), ad());
    bridge.RegisterClass(std::string(Own::RewardedAd), ad());

    bridge.RegisterClass(std::string(Own::TemplateAd),
                         Engine::JavaClass()
                             .Constructor([](JavaArgs) { return std::make_shared<LoadedAd>(); })
                             .Method("setAdListener",
                                     [](const JavaObject& self, JavaArgs args) {
                                         auto& state = self.State<LoadedAd>();
                                         const std::scoped_lock lock(state.Mutex);
                                         state.Listener = args[0].As<JavaProxy>();
                                     })
                             .Method("buildTemplateView",
                                     [context](const JavaObject& self, JavaArgs) {
                                         // Each call makes a new view with its own state, tied to
                                         // this ad so that clicks and exposure reach the ad's
                                         // listener.
                                         JavaObject view = context->Bridge.New(Own::TemplateAdView);
                                         auto& state = view.State<BannerView>();
                                         const Engine::Vec2i screen = AndroidScreenSize();
                                         state.Ad = self;
                                         // The full width of the screen, and a share of its height
                                         // rounded to whole pixels: a `BannerHeight` of 0.05 on
                                         // 720×1280 gives 720×64. The size is not worked out again
                                         // when the screen changes.
                                         state.Size = {screen.x,
                                                       static_cast<int>(std::lround(context->Settings.BannerHeight *
                                                                                    static_cast<float>(screen.y)))};
                                         return view;
                                     })
                             .Method("destroy", [](const JavaObject& self, JavaArgs) {
                                 auto& state = self.State<LoadedAd>();
                                 const std::scoped_lock lock(state.Mutex);
                                 state.IsDestroyed = true;
                             }));

    // Handlers call this after they have released the view's lock. The strip is touched by the
    // main thread alone, so the change itself is only posted.
    const auto changed = [context](const JavaObject& view) {
        context->Queue->Post([context, view] { SyncBanner(context, view); });
    };
    const auto size = [](const JavaObject& self) {
        auto& state = self.State<BannerView>();
        const std::scoped_lock lock(state.Mutex);
        return state.Size;
    };
    bridge.RegisterClass(std::string(Own::TemplateAdView),
                         Engine::JavaClass()
                             .Constructor([](JavaArgs) { return std::make_shared<BannerView>(); })
                             .Method("getWidth", [size](const JavaObject& self, JavaArgs) { return size(self).x; })
                             .Method("getHeight", [size](const JavaObject& self, JavaArgs) { return size(self).y; })
                             .Method("setVisibility",
                                     [changed](const JavaObject& self, JavaArgs args) {
                                         auto& state = self.State<BannerView>();
                                         {
                                             const std::scoped_lock lock(state.Mutex);
                                             // Any value but `ViewVisible` hides the strip and
                                             // keeps it open; invisible and gone are not told
                                             // apart.
                                             state.Visibility = args[0].As<int>();
                                         }
                                         changed(self);
                                     })
                             .Method("setLayoutParams",
                                     [](const JavaObject& self, JavaArgs args) {
                                         // Only the gravity counts, as the view has a size of its
                                         // own. Nothing is posted: the new gravity shows at the
                                         // next `SyncBanner`, which follows when the content view
                                         // reports the attachment. A gravity of 0 is not the top,
                                         // so the strip then sits at the bottom.
                                         const int gravity =
                                             args[0].As<JavaObject>().State<FrameLayoutParams>().Gravity;
                                         auto& state = self.State<BannerView>();
                                         const std::scoped_lock lock(state.Mutex);
                                         state.Gravity = gravity;
                                     })
                             .Method("onAttachedToWindow",
                                     [changed](const JavaObject& self, JavaArgs) {
                                         auto& state = self.State<BannerView>();
                                         {
                                             const std::scoped_lock lock(state.Mutex);
                                             state.IsAttached = true;
                                         }
                                         changed(self);
                                     })
                             .Method("onDetachedFromWindow", [changed](const JavaObject& self, JavaArgs) {
                                 auto& state = self.State<BannerView>();
                                 {
                                     const std::scoped_lock lock(state.Mutex);
                                     state.IsAttached = false;
                                 }
                                 changed(self);
                             }));
}

void RegisterLoaders(const Shared& context) {
    Engine::JavaBridge& bridge = context->Bridge;
    // The placement id is not looked at, so all placements of one format get the same answer.
    const auto loader = [&context](AdFormat format) {
        return Engine::JavaClass()
            .Constructor([format](JavaArgs args) {
                // (Activity activity, String placementId, listener)
                return std::make_shared<Loader>(Loader{format, args[2].As<JavaProxy>()});
            })
            .Method("loadAd", [context](const JavaObject& self, JavaArgs) { Answer(context, self.State<Loader>()); });
    };
    bridge.RegisterClass(std::string(Java::AppOpenAdLoader), loader(AdFormat::AppOpen));
    bridge.RegisterClass(std::string(Java::TemplateAdLoader), loader(AdFormat::Banner));
    bridge.RegisterClass(std::string(Java::InterstitialAdLoader), loader(AdFormat::Interstitial));
    bridge.RegisterClass(std::string(Java::RewardedAdLoader), loader(AdFormat::Rewarded));

    // "build" may be called on any thread, and the bridge's service is reached from the main thread only.
    const auto builder = [&bridge](std::string_view product, std::vector<std::string> setters) {
        Engine::JavaClass type;
        type.Constructor();
        // The setters exist so that the calls find them; what they are given is not kept.
        for (std::string& setter : setters) type.Method(std::move(setter), Self);
        // The name is copied into a string because the handler outlives this call. It is looked up
        // only when "build" runs, and the object made carries none of the builder's values.
        type.Method("build", [&bridge, product = std::string(product)](const JavaObject&, JavaArgs) {
            return bridge.New(product);
        });
        return type;
    };
    bridge.RegisterClass(std::string(Own::ReqNativeAdParams), Engine::JavaClass().Constructor());
    bridge.RegisterClass(std::string(Java::ReqNativeAdParamsBuilder),
                         builder(Own::ReqNativeAdParams, {"setMediaReqId", "setPageInfo", "setTimeout"}));
    bridge.RegisterClass(std::string(Java::PageInfo), Engine::JavaClass().Constructor());
    bridge.RegisterClass(std::string(Own::TemplateAdViewAttributes), Engine::JavaClass().Constructor());
    bridge.RegisterClass(std::string(Java::TemplateAdViewAttributesBuilder),
                         builder(Own::TemplateAdViewAttributes, {}));
    bridge.RegisterClass(std::string(Own::InitParams), Engine::JavaClass().Constructor());
    bridge.RegisterClass(std::string(Java::InitParamsBuilder),
                         builder(Own::InitParams, {"setAppId", "setSystemId", "setChannel", "setBrand", "setRegion"}));

    bridge.RegisterClass(
        std::string(Own::ErrorResult),
        Engine::JavaClass()
            .Constructor([](JavaArgs args) {
                // The code comes first and the message second, in the order in which `Answer`
                // passes them.
                return std::make_shared<ErrorResult>(ErrorResult{args[0].As<int>(), args[1].As<std::string>()});
            })
            .Method("getErrCode", [](const JavaObject& self, JavaArgs) { return self.State<ErrorResult>().Code; })
            .Method("getErrMsg", [](const JavaObject& self, JavaArgs) { return self.State<ErrorResult>().Message; }));
}

void RegisterManager(const Shared& context) {
    Engine::JavaBridge& bridge = context->Bridge;
    bridge.RegisterClass(std::string(Own::ChannelAppInfo),
                         Engine::JavaClass().Constructor().Method(
                             "toString", [](const JavaObject&, JavaArgs) { return std::string("desktop house ads"); }));
    // Made once, after its class is registered, and handed to the callback of each `init` call.
    const JavaObject channelInfo = bridge.New(Own::ChannelAppInfo);

    Engine::JavaClass manager;
    manager.Constructor()
        .Method("openDebugLog",
                [](const JavaObject&, JavaArgs) {
                    Engine::Log::Info("the desktop's ads answer as the DesktopAds settings say");
                })
        .Method("init", [context, channelInfo](const JavaObject&, JavaArgs args) {
            // (InitParams params, IInitCallback callback): ready at once.
            const auto callback = args[1].As<JavaProxy>();
            // The steps are reported from within `init` itself, with no delay from the settings,
            // and `onInitComplete` is sent last. A callback that takes only some of them gets just
            // those.
            Report(context, callback, "onStrategyInitComplete");
            Report(context, callback, "onMixAdInitComplete");
            Report(context, callback, "onChannelInitComplete", {0, channelInfo});
            Report(context, callback, "onInitComplete");
        });
    // The one instance is made by the class without the static; it keeps that class.
    bridge.RegisterClass(std::string(Java::AdLoaderManager), manager);
    // The instance must exist before `getInstance` can capture it, hence the two registrations
    // under one name. Every `getInstance` call then gives this same object.
    const JavaObject instance = bridge.New(Java::AdLoaderManager);
    manager.Static("getInstance", [instance](JavaArgs) { return instance; });
    bridge.RegisterClass(std::string(Java::AdLoaderManager), std::move(manager));
}

}  // namespace

void RegisterDesktopAds(Engine::JavaBridge& bridge) {
    // The settings are read once here; a later change to them does not reach the handlers.
    RegisterDesktopAds(bridge, DesktopAdsSettings::Load());
}

void RegisterDesktopAds(Engine::JavaBridge& bridge, DesktopAdsSettings settings) {
    // The queue is shared: one that is already installed is used as it is, so a second is never
    // put in its place.
    StandInQueue* queue = Engine::FindService<StandInQueue>();
    if (!queue) queue = &Engine::InstallService(std::make_shared<StandInQueue>());
    // The handlers registered below share this one context, which lives as long as one of them or
    // a queued call still holds it.
    auto context = std::make_shared<Context>(Context{bridge, queue->GetInbox(), std::move(settings)});
    RegisterLoaders(context);
    RegisterAds(context);
    RegisterManager(context);
}

}  // namespace Desktop
