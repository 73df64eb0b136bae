/*
 * Turns level results and ad exposures into static calls on the Java class named by `TrackClass`.
 * Both entry points put the package name and the advertising id in front of their own values and
 * hand the list to `TrackUtilsCallStatic`, which writes a log line and then makes the call.
 * Nothing is kept here between calls. Since the identifiers are read through `SDKAndroidUtils`,
 * the two tracking functions belong on the main thread.
 */
#include "sdk/analytics/TrackUtils.h"

#include <string>

#include "engine/base/Service.h"
#include "engine/services/JavaBridge.h"
#include "sdk/base/SDKAndroidUtils.h"
#include "sdk/base/SDKDebug.h"
#include "sdk/base/SDKSettings.h"

namespace SDK::TrackUtils {

namespace {

// Renders an argument for the log line only; the Java call gets the original value. A null becomes
// empty text, so a null between two others shows as "a, , b", and a kind not listed here shows
// just its kind name.
std::string ArgumentText(const Engine::JavaValue& value) {
    const std::string_view kind = value.KindName();
    if (kind == "null") return {};
    if (kind == "String") return value.As<std::string>();
    if (kind == "boolean") return value.As<bool>() ? "True" : "False";
    if (kind == "int" || kind == "long") return std::to_string(value.As<std::int64_t>());
    if (kind == "float" || kind == "double") return fmt::format("{}", value.As<double>());
    return std::string(kind);
}

std::string_view LevelMethod(LevelStatus status) {
    switch (status) {
        case LevelStatus::Start:
            return "trackGameLevelStart";
        case LevelStatus::Successful:
            return "trackGameLevelSuccessful";
        case LevelStatus::Failed:
            return "trackGameLevelFailed";
    }
    // Reached only by a status without a case above; the empty name makes `TrackGameLevel` return
    // before it reads any identifier.
    return {};
}

Engine::JavaValue FormatText(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "Interstitial";
        case AdFormat::Rewarded:
            return "Rewarded";
        case AdFormat::Banner:
            return "Banner";
        case AdFormat::AppOpen:
            return "App Open";
        case AdFormat::Native:
            return "Native";
    }
    // A format without a case goes to Java as null, and the revenue call is still made.
    return nullptr;
}

}  // namespace

void TrackGameLevel(std::string_view level, LevelStatus status) {
    const std::string_view method = LevelMethod(status);
    if (method.empty()) return;
    TrackUtilsCallStatic(method, {SDKAndroidUtils::PackageName(), SDKAndroidUtils::GoogleAdvertisingId(), level});
}

void TrackAdExposeRevenue(int revenue, std::string_view currency, AdFormat format, std::string_view placement) {
    TrackUtilsCallStatic("trackAdExposeRevenue",
                         {SDKAndroidUtils::PackageName(), SDKAndroidUtils::GoogleAdvertisingId(), revenue,
                          currency.empty() ? std::string_view("USD") : currency, FormatText(format), placement,
                          SDKSettings::Instance().AdSdk()});
}

void TrackUtilsCallStatic(std::string_view method, const std::vector<Engine::JavaValue>& arguments) {
    if (method.empty()) return;
    std::string texts;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        if (index > 0) texts += ", ";
        texts += ArgumentText(arguments[index]);
    }
    // Logged before the call, so the line is there even when the Java side fails.
    SDKDebug::Log(fmt::format("TrackUtils Method: {}\tArgs: {}", method, texts));
    Engine::Service<Engine::JavaBridge>().InvokeStatic(TrackClass, method,
                                                       Engine::JavaArgs(std::span<const Engine::JavaValue>(arguments)));
}

}  // namespace SDK::TrackUtils
