/*
 * Loads the one settings object, ties its members to their configuration names and lays stored
 * remote values over two of them. `Instance` installs the object as a service on first use.
 * `RemoteConfigsUpdate` then reads the preferences store through `StoredText`, parses the text and
 * changes the members in place, so a value read before that call may be out of date after it. The
 * parsers forgive surrounding blanks but must otherwise match the whole text.
 */
#include "sdk/base/SDKSettings.h"

#include <charconv>
#include <memory>

#include "engine/base/Service.h"
#include "engine/base/TypeBuilder.h"
#include "engine/services/Preferences.h"
#include "sdk/base/SDKDebug.h"
#include "sdk/base/SdkText.h"

namespace SDK {

namespace {

constexpr std::string_view blanks = " \t\n\r\f\v";

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(blanks);
    // For text of blanks only, `npos` as a start would make `substr` throw.
    if (first == std::string_view::npos) return {};
    // Both positions are inclusive, hence the + 1: for " 42 " the first is 1, the last is 2 and
    // the length is 2. The second search cannot fail, as the first has found a character that is
    // not blank.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::optional<bool> ParseBool(std::string_view text) {
    const auto same = [](std::string_view a, std::string_view b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   // The casts matter: `tolower` is undefined for negative values other than EOF,
                   // and a plain char outside ASCII may be negative.
                   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
    };
    text = Trimmed(text);
    if (same(text, "true")) return true;
    if (same(text, "false")) return false;
    // Other text, such as "1", "yes" or nothing at all, counts as unparsed rather than as false,
    // which leaves the choice to the caller.
    return std::nullopt;
}

// `from_chars` takes a minus but no plus, so a leading plus is removed first: " +15 " gives 15. In
// "+-5" the plus stays and the text is refused, where removing it would have given -5.
std::optional<int> ParseInt(std::string_view text) {
    text = Trimmed(text);
    // The sign may be written either way.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    int value = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The check of `end` refuses trailing text such as "12s" or "1.5"; a number too large for int
    // comes back as a failure code.
    if (text.empty() || failure != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// The stored text of `key`, when the store holds one.
std::optional<std::string> StoredText(std::string_view key, std::string_view fallback) {
    auto& preferences = Engine::Service<Engine::Preferences>();
    // Asked first, so that a missing key gives nullopt and not the fallback, which the callers
    // would take for a stored value.
    if (!preferences.HasKey(key)) return std::nullopt;
    return preferences.GetString(key, fallback);
}

}  // namespace

// Each string is a field's name outside the code, independent of the member's own: a member can be
// renamed freely, a string only together with the data written under it.
void SDKSettings::Reflect(Engine::TypeBuilder<SDKSettings>& type) {
    type.Field("adSdk", &SDKSettings::_adSdk)
        .Field("admobTest", &SDKSettings::_admobTest)
        .Field("admobAppId", &SDKSettings::_admobAppId)
        .Field("admobBannerId", &SDKSettings::_admobBannerId)
        .Field("admobRewardedId", &SDKSettings::_admobRewardedId)
        .Field("admobAppOpenId", &SDKSettings::_admobAppOpenId)
        .Field("admobInterstitialId", &SDKSettings::_admobInterstitialId)
        .Field("overseasDebugLog", &SDKSettings::_overseasDebugLog)
        .Field("overseasAppId", &SDKSettings::_overseasAppId)
        .Field("overseasBannerId", &SDKSettings::_overseasBannerId)
        .Field("overseasRewardedId", &SDKSettings::_overseasRewardedId)
        .Field("overseasAppOpenId", &SDKSettings::_overseasAppOpenId)
        .Field("overseasInterstitialId", &SDKSettings::_overseasInterstitialId)
        .Field("overseasAdmobAppId", &SDKSettings::_overseasAdmobAppId)
        .Field("vrexAppId", &SDKSettings::_vrexAppId)
        .Field("vrexAdsId", &SDKSettings::_vrexAdsId)
        .Field("vrexCountdown", &SDKSettings::_vrexCountdown)
        .Field("vrexMinReward", &SDKSettings::_vrexMinReward)
        .Field("vrexAddReward", &SDKSettings::_vrexAddReward)
        .Field("vrexMaxReward", &SDKSettings::_vrexMaxReward)
        .Field("analyticsGameKey", &SDKSettings::_analyticsGameKey)
        .Field("analyticsGameSecret", &SDKSettings::_analyticsGameSecret)
        .Field("adjustAppToken", &SDKSettings::_adjustAppToken)
        .Field("adjustEnvironment", &SDKSettings::_adjustEnvironment)
        .Field("adjustLogLevel", &SDKSettings::_adjustLogLevel)
        .Field("adjustDefaultTracker", &SDKSettings::_adjustDefaultTracker)
        .Field("facebookAppName", &SDKSettings::_facebookAppName)
        .Field("facebookAppId", &SDKSettings::_facebookAppId)
        .Field("facebookClientToken", &SDKSettings::_facebookClientToken)
        .Field("appOpenBefore", &SDKSettings::_appOpenBefore)
        .Field("appOpenLaunch", &SDKSettings::_appOpenLaunch)
        .Field("appOpenLaunchCountdown", &SDKSettings::_appOpenLaunchCountdown)
        .Field("appOpenResume", &SDKSettings::_appOpenResume)
        .Field("appOpenFollow", &SDKSettings::_appOpenFollow)
        .Field("bannerViewVisible", &SDKSettings::_bannerViewVisible)
        .Field("bannerRefreshCountdown", &SDKSettings::_bannerRefreshCountdown)
        .Field("bannerViewPosition", &SDKSettings::_bannerViewPosition)
        .Field("interstitialLoopCountdown", &SDKSettings::_interstitialLoopCountdown)
        .Field("retryDelay", &SDKSettings::_retryDelay)
        .Field("appTrackEvents", &SDKSettings::_appTrackEvents);
}

SDKSettings& SDKSettings::Instance() {
    // An instance that is already installed is used as it is, so the configuration is loaded only
    // when none is found.
    if (SDKSettings* held = Engine::FindService<SDKSettings>()) return *held;
    return Engine::InstallService(
        std::make_shared<SDKSettings>(Engine::LoadOptionalConfig<SDKSettings>("SDKSettings")));
}

std::string SDKSettings::AdSdk() const {
    return ToText(_adSdk);
}

const std::map<AppTrackEventName, AppTrackEvent>& SDKSettings::AppTrackEvents() const {
    // The optional, not the map's size, marks the work as done, so an empty list is not gone
    // through again. The map is not rebuilt here, which keeps references returned earlier valid
    // while the settings live.
    if (!_appTrackEventDict) {
        auto& events = _appTrackEventDict.emplace();
        // `try_emplace` leaves an existing key alone, which is what lets the first rule of a name
        // win.
        for (const AppTrackEvent& event : _appTrackEvents) events.try_emplace(event.EventName(), event);
    }
    return *_appTrackEventDict;
}

void SDKSettings::RemoteConfigsUpdate() {
    RemoteConfigUpdate(_appOpenFollow, "AppOpenFollow");
    // A countdown below a second would divide by zero and ask for ads without pause.
    RemoteConfigUpdate(_vrexCountdown, "VrexCountdown", 1);
}

bool SDKSettings::RemoteConfigUpdate(bool& value, std::string_view key) {
    const auto text = StoredText(key, ToText(value));
    // Without a stored text the current value stays and nothing is logged.
    if (!text) return value;
    const std::optional<bool> parsed = ParseBool(*text);
    value = parsed.value_or(false);
    if (parsed) SDKDebug::Log(fmt::format("RemoteConfigUpdate {0}:{1}", key, ToText(value)));
    return value;
}

int SDKSettings::RemoteConfigUpdate(int& value, std::string_view key, int minimum) {
    const auto text = StoredText(key, ToText(value));
    if (!text) return value;
    const std::optional<int> parsed = ParseInt(*text);
    // The parse is tested first, since an empty optional must not be dereferenced. With a minimum
    // of 1 and a current value of 60, a stored "0" logs the warning and 60 stays, while a stored
    // "1" is taken.
    if (!parsed || *parsed < minimum) {
        SDKDebug::LogWarning(fmt::format("RemoteConfigUpdate {0}: \"{1}\" does not fit, {2} stays", key, *text, value));
        return value;
    }
    value = *parsed;
    SDKDebug::Log(fmt::format("RemoteConfigUpdate {0}:{1}", key, value));
    return value;
}

}  // namespace SDK
