/// The seven proxy classes through which the store's ads SDK talks back to the ads adapter. Each holds the actions
/// that the adapter attaches and makes the Java proxy of its interface; the proxy's callbacks write their log line
/// on the SDK's thread and hand their action, with the callback's arguments, to the main thread. Set the actions
/// before making the proxy: it takes copies.
#pragma once

#include <functional>
#include <string>

#include "engine/services/JavaValue.h"
#include "sdk/ads/OverseasAdsAdapter.h"

namespace SDK {

class OverseasAdsAdapter::InitCallback {
public:
    std::function<void()> StrategyInitComplete;
    std::function<void()> MixAdInitComplete;
    /// The code and the text of the channel's data.
    std::function<void(int, std::string)> ChannelInitComplete;
    std::function<void()> InitComplete;

    Engine::JavaProxy Proxy() const;
};

class OverseasAdsAdapter::AppOpenAdListener {
public:
    std::function<void(Engine::JavaObject)> AppOpenAdLoaded;
    std::function<void()> Error;

    Engine::JavaProxy Proxy() const;
};

class OverseasAdsAdapter::TemplateAdListener {
public:
    std::function<void(Engine::JavaObject)> TemplateAdLoaded;
    std::function<void()> Error;

    Engine::JavaProxy Proxy() const;
};

class OverseasAdsAdapter::InterstitialAdListener {
public:
    std::function<void(Engine::JavaObject)> InterstitialAdLoaded;
    std::function<void()> Error;

    Engine::JavaProxy Proxy() const;
};

class OverseasAdsAdapter::RewardedAdListener {
public:
    std::function<void(Engine::JavaObject)> RewardedAdLoaded;
    std::function<void()> Error;

    Engine::JavaProxy Proxy() const;
};

/// Hears one loaded ad; its log lines name the ad's format.
class OverseasAdsAdapter::AdListener {
public:
    explicit AdListener(AdFormat format) : _adFormat(format) {}

    std::function<void()> AdExpose;
    std::function<void()> AdClick;
    std::function<void()> AdDismissed;
    std::function<void()> AdClose;
    /// The code and the message.
    std::function<void(int, std::string)> AdError;

    Engine::JavaProxy Proxy() const;

private:
    AdFormat _adFormat;
};

/// Hears one rewarded show.
class OverseasAdsAdapter::RewardCallback {
public:
    std::function<void()> Reward;
    /// The message.
    std::function<void(std::string)> Failed;

    Engine::JavaProxy Proxy() const;
};

}  // namespace SDK
