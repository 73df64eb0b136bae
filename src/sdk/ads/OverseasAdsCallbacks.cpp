/*
 * Turns the ads SDK's Java callbacks into actions on the main thread. Each `Proxy` method copies
 * the actions set on its object into a `JavaProxy`; the handlers read the Java arguments and log
 * on the calling thread, then post the action through `OnMainThread`. The load listeners share
 * `LoadListener`, as they differ only in their names and in the ad they deliver. Because the
 * handlers hold copies, actions must be set before `Proxy` is called, and the listener object is
 * not needed afterwards.
 */
#include "sdk/ads/OverseasAdsCallbacks.h"

#include <type_traits>

#include <fmt/format.h>

#include "sdk/ads/OverseasAdsJava.h"
#include "sdk/base/SDKDebug.h"
#include "sdk/base/SDKThreadDispatcher.h"
#include "sdk/base/SdkText.h"

namespace SDK {

using Engine::JavaArgs;
using Engine::JavaObject;
using Engine::JavaProxy;

namespace {

/// Runs the action with these arguments on the main thread; an unset action is nothing to run.
template <class... Args>
void OnMainThread(const std::function<void(Args...)>& action, std::type_identity_t<Args>... args) {
    // The argument types are deduced from the action alone: `type_identity_t` keeps the passed
    // values out of deduction, so they only need to convert. The posted closure owns the action
    // and the arguments, since the Java callback may have returned before it runs.
    if (!action) return;
    SDKThreadDispatcher::RunOnMainThread([action, ... args = std::move(args)] { action(args...); });
}

/// A Java String, which may be null.
std::string Text(const Engine::JavaValue& value) {
    // Null is tested before the conversion, so callers get an empty string and need no check of
    // their own.
    return value.IsNull() ? std::string() : value.As<std::string>();
}

/// An SDK error result in the log, with its code and message.
void LogErrorResult(std::string_view label, const JavaObject& errorResult) {
    // These defaults are what the log shows when the SDK passes no result object: code 0 and an
    // empty message.
    int code = 0;
    std::string message;
    if (errorResult) {
        code = errorResult.Call("getErrCode").As<int>();
        message = Text(errorResult.Call("getErrMsg"));
    }
    SDKDebug::LogError(fmt::format("{0}\nErrorResult:\nCode:\n{1}\nMsg:\n{2}", label, code, message));
}

/// A load listener: the loaded callback hands on the ad, the error callback only its log line.
JavaProxy LoadListener(std::string_view interfaceName, std::string_view className, std::string loadedMethod,
                       const std::function<void(JavaObject)>& loaded, const std::function<void()>& error) {
    // Both lines are built once, up front; this one must come before `loadedMethod` is moved into
    // the registration below.
    std::string loadedLine = fmt::format("{} {}", className, loadedMethod);
    std::string errorLine = fmt::format("{} onError", className);
    JavaProxy proxy{std::string(interfaceName)};
    proxy.On(std::move(loadedMethod), [loaded, line = std::move(loadedLine)](JavaArgs args) {
        SDKDebug::Log(line);
        OnMainThread(loaded, args[0].As<JavaObject>());
    });
    proxy.On("onError", [error, line = std::move(errorLine)](JavaArgs args) {
        // The error's details end in the log: the action takes no arguments and learns only that
        // the load failed.
        LogErrorResult(line, args[0].As<JavaObject>());
        OnMainThread(error);
    });
    return proxy;
}

}  // namespace

JavaProxy OverseasAdsAdapter::InitCallback::Proxy() const {
    JavaProxy proxy{std::string(OverseasAdsJava::IInitCallback)};
    proxy.On("onStrategyInitComplete", [action = StrategyInitComplete](JavaArgs) {
        SDKDebug::Log("InitCallback onStrategyInitComplete");
        OnMainThread(action);
    });
    proxy.On("onMixAdInitComplete", [action = MixAdInitComplete](JavaArgs) {
        SDKDebug::Log("InitCallback onMixAdInitComplete");
        OnMainThread(action);
    });
    proxy.On("onChannelInitComplete", [action = ChannelInitComplete](JavaArgs args) {
        const int code = args[0].As<int>();
        const JavaObject data = args[1].As<JavaObject>();
        // The info object may be null; calling `toString` on it only when it is there keeps the
        // callback from failing before its action is posted.
        std::string text = data ? Text(data.Call("toString")) : "null";
        SDKDebug::Log(fmt::format("{0} {1}\nCode:\n{2}\nChannelAppInfoData:\n{3}", "InitCallback",
                                  "onChannelInitComplete", code, text));
        // The text is moved only now, after the log line has used it.
        OnMainThread(action, code, std::move(text));
    });
    proxy.On("onInitComplete", [action = InitComplete](JavaArgs) {
        SDKDebug::Log("InitCallback onInitComplete");
        OnMainThread(action);
    });
    return proxy;
}

JavaProxy OverseasAdsAdapter::AppOpenAdListener::Proxy() const {
    return LoadListener(OverseasAdsJava::IAppOpenAdListener, "AppOpenAdListener", "onAppOpenAdLoaded", AppOpenAdLoaded,
                        Error);
}

JavaProxy OverseasAdsAdapter::TemplateAdListener::Proxy() const {
    return LoadListener(OverseasAdsJava::ITemplateAdListener, "TemplateAdListener", "onTemplateAdLoaded",
                        TemplateAdLoaded, Error);
}

JavaProxy OverseasAdsAdapter::InterstitialAdListener::Proxy() const {
    return LoadListener(OverseasAdsJava::IInterstitialAdListener, "InterstitialAdListener", "onInterstitialAdLoaded",
                        InterstitialAdLoaded, Error);
}

JavaProxy OverseasAdsAdapter::RewardedAdListener::Proxy() const {
    return LoadListener(OverseasAdsJava::IRewardedAdListener, "RewardedAdListener", "onRewardedAdLoaded",
                        RewardedAdLoaded, Error);
}

JavaProxy OverseasAdsAdapter::AdListener::Proxy() const {
    JavaProxy proxy{std::string(OverseasAdsJava::IAdListener)};
    const std::string format = ToText(_adFormat);
    // The helper borrows `proxy` and `format` by reference, which is fine because it is used only
    // within this method. The handler it registers outlives the method and therefore owns its
    // action and its finished log line.
    const auto plain = [&](std::string method, const std::function<void()>& action) {
        // `method` is copied, not moved: the same call also formats it into the line, and C++ does
        // not fix which argument is evaluated first.
        proxy.On(method, [action, line = fmt::format("{0} {1} {2}", format, "AdListener", method)](JavaArgs) {
            SDKDebug::Log(line);
            OnMainThread(action);
        });
    };
    plain("onAdExpose", AdExpose);
    plain("onAdClick", AdClick);
    plain("onAdDismissed", AdDismissed);
    plain("onAdClose", AdClose);
    // Registered by hand because this event carries arguments, which `plain` ignores. The format's
    // name leads the line so that the ad kinds can be told apart in the log.
    proxy.On("onAdError", [action = AdError, format](JavaArgs args) {
        const int code = args[0].As<int>();
        std::string message = Text(args[1]);
        SDKDebug::LogError(
            fmt::format("{0} {1} {2}\nCode: {3}\nMsg: {4}", format, "AdListener", "onAdError", code, message));
        OnMainThread(action, code, std::move(message));
    });
    return proxy;
}

JavaProxy OverseasAdsAdapter::RewardCallback::Proxy() const {
    JavaProxy proxy{std::string(OverseasAdsJava::IRewardCallback)};
    // Each report is passed on, repeats included; paying only once is up to the action that
    // `ShowRewardedAd` sets.
    proxy.On("onReward", [action = Reward](JavaArgs) {
        SDKDebug::Log("RewardCallback onReward");
        OnMainThread(action);
    });
    proxy.On("onFailed", [action = Failed](JavaArgs args) {
        // This failure comes as a bare string, possibly null, and not as an error result with a
        // code, so `LogErrorResult` does not fit here.
        std::string message = Text(args[0]);
        SDKDebug::LogError("RewardCallback onFailed\nMsg:\n" + message);
        OnMainThread(action, std::move(message));
    });
    return proxy;
}

}  // namespace SDK
