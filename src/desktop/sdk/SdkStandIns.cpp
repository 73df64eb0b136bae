/*
 * Registers Java classes whose methods are C++ lambdas, so that calls made through the bridge by
 * class and method name are answered in this process. InstallSdkStandIns reads the configuration
 * and then calls one registering function for each subject. State that must outlast a call, such
 * as the advertising id, the machine's facts and the event log, sits in shared pointers that the
 * lambdas hold. The bridge is captured by reference instead, so it has to outlive the classes
 * registered with it. Tracking calls and the analytics service append to one shared log.
 */
#include "desktop/sdk/SdkStandIns.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <system_error>

#include <sys/utsname.h>

#include "desktop/Launch.h"
#include "desktop/sdk/AndroidViews.h"
#include "desktop/sdk/DesktopAds.h"
#include "desktop/sdk/EventLog.h"
#include "desktop/sdk/FileAnalytics.h"
#include "engine/base/Environment.h"
#include "engine/base/Random.h"
#include "engine/base/Service.h"
#include "engine/base/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/services/JavaBridge.h"
#include "sdk/analytics/TrackUtils.h"
#include "sdk/base/AppStateEventNotifier.h"
#include "sdk/base/SDKAndroidUtils.h"

namespace Desktop {

namespace {

using Engine::JavaArgs;
using Engine::JavaBridge;
using Engine::JavaClass;
using Engine::JavaObject;
using Engine::JavaValue;

// These names are the lookup keys and must match what callers ask the bridge for, letter by
// letter. The "$" is how Java's binary names join a nested class to its outer one.
constexpr std::string_view advertisingIdInfoClass = "com.google.android.gms.ads.identifier.AdvertisingIdClient$Info";
constexpr std::string_view commonToolClass = "com.tarvimon.commontool.CommonTool";
constexpr std::string_view trackApiHelperClass = "com.ketra.kvado.track.TrackApiHelper";

/// The facts of the machine, as the makers' utility library gives them on a phone.
struct MachineFacts {
    std::string Model;
    std::string SystemVersion;
    std::string UserAgent;

    // When uname fails, all three strings stay empty. On an x86_64 machine the model reads "x86_64
    // desktop", and the system version is the kernel's name and release.
    MachineFacts() {
        utsname machine{};
        if (uname(&machine) != 0) return;
        Model = fmt::format("{} desktop", machine.machine);
        SystemVersion = fmt::format("{} {}", machine.sysname, machine.release);
        UserAgent = fmt::format("Mozilla/5.0 (X11; {} {}) VeylinsSalon/{}", machine.sysname, machine.machine, Version);
    }
};

/// 128 random bits as a version-4 id, lower-case.
std::string RandomId() {
    std::array<std::uint32_t, 4> words{};
    for (auto& word : words) word = Engine::Random::Bits();
    // The masks clear the bits that the format fixes: four for the version, set to 4, and two for
    // the variant, set to binary 10, which leaves 122 bits random. For example, 0xabcdef12 becomes
    // 0xabcd4f12 and prints as "abcd-4f12", while a third word of 0xffffffff becomes 0xbfffffff
    // and its group starts with "b".
    words[1] = (words[1] & 0xffff0fffu) | 0x00004000u;
    words[2] = (words[2] & 0x3fffffffu) | 0x80000000u;
    // The second and third words are each split into halves to give groups of 8, 4, 4, 4 and 12
    // digits, 36 characters with the hyphens.
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", words[0], words[1] >> 16, words[1] & 0xffffu,
                       words[2] >> 16, words[2] & 0xffffu, words[3]);
}

/// Kept in the data folder, so that it lasts as a phone's does; made on first use.
class AdvertisingId {
public:
    AdvertisingId(Engine::Path file, bool isLimited) : _file(std::move(file)), _isLimited(isLimited) {}

    std::string Get() {
        // Returns before the file is touched, so an id stored earlier survives and is used again
        // once the limit is lifted.
        if (_isLimited) return std::string(SDK::SDKAndroidUtils::GAID_ZERO);
        // Held over reading, making and writing, so that two threads asking at once cannot each
        // make an id of their own.
        const std::lock_guard lock(_mutex);
        if (!_id.empty()) return _id;
        std::error_code failure;
        if (std::filesystem::is_regular_file(_file, failure)) _id = Engine::Files::Read(_file);
        // Only the length is checked. A missing file leaves the id empty, so it fails here like a
        // cut-off one, and a new id is made and written over whatever was there. The error-code
        // form of is_regular_file above gives false instead of throwing.
        if (_id.size() != SDK::SDKAndroidUtils::GAID_ZERO.size()) {
            _id = RandomId();
            Engine::Files::Write(_file, _id);
        }
        return _id;
    }

private:
    Engine::Path _file;
    bool _isLimited;
    std::mutex _mutex;
    std::string _id;
};

// The first variable that names a region wins. With LC_ALL as "C" and LANG as "de_DE.UTF-8", the
// first has no underscore and is passed over, so the result is "DE"; when none of them names one,
// it is "US".
std::string LocaleRegion() {
    // "en_US.UTF-8" gives "US".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value) continue;
        const std::string_view locale(value);
        const auto underscore = locale.find('_');
        // Two characters must follow the underscore: "en_U" has its underscore at 2 and would need
        // a size of 5, so the next variable is tried.
        if (underscore != std::string_view::npos && locale.size() >= underscore + 3) {
            return std::string(locale.substr(underscore + 1, 2));
        }
    }
    return "US";
}

// Converts by the kind of value that the bridge reports, with int widened to 64 bits. A value of
// another kind is recorded as the name of its kind, so the arguments after it keep their positions
// in the log.
Engine::Json ArgumentJson(const JavaValue& value) {
    const std::string_view kind = value.KindName();
    if (kind == "null") return nullptr;
    if (kind == "String") return value.As<std::string>();
    if (kind == "boolean") return value.As<bool>();
    if (kind == "int" || kind == "long") return value.As<std::int64_t>();
    if (kind == "float" || kind == "double") return value.As<double>();
    return kind;
}

void RegisterActivity(JavaBridge& bridge) {
    bridge.RegisterClass(
        std::string(JavaBridge::ActivityClass),
        JavaClass()
            .Constructor()
            .Method("runOnUiThread",
                    [&bridge](const JavaObject&, JavaArgs args) {
                        // Copied out of the arguments and into the lambda, because the runnable is
                        // called later, when this call's arguments may be gone.
                        const auto runnable = args[0].As<Engine::JavaProxy>();
                        bridge.RunOnUiThread([runnable] { runnable.Call("run"); });
                    })
            .Method("getPackageName", [](const JavaObject&, JavaArgs) { return PackageName; })
            .Method("findViewById", [](const JavaObject&, JavaArgs args) { return FindViewById(args[0].As<int>()); }));
    // The activity's class has to be registered before an object of it can be made. The player
    // class's field below is given as a function, so it asks the bridge for the current activity
    // instead of holding this one.
    bridge.SetCurrentActivity(bridge.New(JavaBridge::ActivityClass));
    bridge.RegisterClass(std::string(SDK::SDKAndroidUtils::PlayerClass),
                         JavaClass().StaticField("currentActivity", [&bridge] { return bridge.CurrentActivity(); }));
}

// Both ways of asking for the advertising id, the Info object and getGAID, go to the same
// AdvertisingId and so agree. The id passed to New arrives as the constructor's first argument and
// is kept as the state that getId reads.
void RegisterDevice(JavaBridge& bridge, const std::shared_ptr<AdvertisingId>& id) {
    struct Info {
        std::string Id;
    };
    bridge.RegisterClass(
        std::string(advertisingIdInfoClass),
        JavaClass()
            .Constructor([](JavaArgs args) { return std::make_shared<Info>(args[0].As<std::string>()); })
            .Method("getId", [](const JavaObject& self, JavaArgs) { return self.State<Info>().Id; }));
    bridge.RegisterClass(std::string(SDK::SDKAndroidUtils::AdvertisingIdClientClass),
                         JavaClass().Static("getAdvertisingIdInfo", [&bridge, id](JavaArgs) {
                             return bridge.New(advertisingIdInfoClass, id->Get());
                         }));

    // Read once, at registration; the three methods share this one constant copy.
    auto facts = std::make_shared<const MachineFacts>();
    bridge.RegisterClass(std::string(commonToolClass),
                         JavaClass()
                             .Static("getGAID", [id](JavaArgs) { return id->Get(); })
                             .Static("GetUserAgent", [facts](JavaArgs) { return facts->UserAgent; })
                             .Static("getSDKVersion", [facts](JavaArgs) { return facts->SystemVersion; })
                             .Static("getSystemModel", [facts](JavaArgs) { return facts->Model; }));
}

void RegisterAppStateNotifier(JavaBridge& bridge) {
    // Listens to the window: minimising it sends the app to the background, restoring it brings it back. The
    // answer comes from the bridge's callback thread, as the phone's does from its own.
    struct Notifier {
        Engine::JavaProxy Listener;
        Engine::Scope Listening;
    };
    bridge.RegisterClass(
        std::string(SDK::AppStateNotifierClass),
        JavaClass()
            .Constructor([](JavaArgs args) {
                auto notifier = std::make_shared<Notifier>();
                // The listener is the constructor's second argument; the first is not used.
                notifier->Listener = args[1].As<Engine::JavaProxy>();
                return notifier;
            })
            .Method("startListening",
                    [&bridge](const JavaObject& self, JavaArgs) {
                        Notifier& notifier = self.State<Notifier>();
                        // Ends an earlier connection first, so that starting twice does not report
                        // each change twice.
                        notifier.Listening.End();
                        Engine::Service<Engine::Input>().WindowMinimized.Connect(
                            notifier.Listening, [&bridge, listener = notifier.Listener](bool minimized) {
                                // The listener travels by value through both lambdas, so a call
                                // waiting for the callback thread does not depend on the notifier
                                // object still being there.
                                bridge.RunOnCallbackThread(
                                    [listener, minimized] { listener.Call("onAppStateChanged", minimized); });
                            });
                    })
            .Method("stopListening", [](const JavaObject& self, JavaArgs) { self.State<Notifier>().Listening.End(); }));
}

void RegisterTracking(JavaBridge& bridge, const std::shared_ptr<EventLog>& log, std::string region) {
    // Makes a recorder for one method name. A call of trackGameLevelStart with the int 12 appends
    // an event "tracking" with the call "trackGameLevelStart" and the arguments [12].
    const auto record = [log](std::string_view method) {
        return [log, method = std::string(method)](JavaArgs args) {
            // Made an array explicitly, so that a call without arguments is logged with an empty
            // list and not with null.
            Engine::Json arguments = Engine::Json::array();
            for (const JavaValue& argument : args) arguments.push_back(ArgumentJson(argument));
            log->Append({{"event", "tracking"}, {"call", method}, {"arguments", std::move(arguments)}});
        };
    };
    JavaClass tracking;
    for (const char* method :
         {"trackGameLevelStart", "trackGameLevelSuccessful", "trackGameLevelFailed", "trackAdExposeRevenue"}) {
        tracking.Static(method, record(method));
    }
    bridge.RegisterClass(std::string(SDK::TrackUtils::TrackClass), std::move(tracking));

    // The SDK's singleton: an object of the class as first registered, which the final class hands out.
    JavaClass helper = JavaClass().Constructor().Method(
        "getRegion", [region = std::move(region)](const JavaObject&, JavaArgs) { return region; });
    // Registered twice to break a circle: New needs a registered class, and the INSTANCE field
    // needs the object that New gives. The helper is passed by copy here because it is still
    // needed for the second registration, which moves it.
    bridge.RegisterClass(std::string(trackApiHelperClass), helper);
    const JavaObject instance = bridge.New(trackApiHelperClass);
    bridge.RegisterClass(std::string(trackApiHelperClass), std::move(helper.StaticField("INSTANCE", instance)));
}

}  // namespace

// The quoted names are the keys under which the configuration's values are found, so renaming one
// orphans existing settings.
void DesktopDevice::Reflect(Engine::TypeBuilder<DesktopDevice>& type) {
    type.Field("limitAdTracking", &DesktopDevice::LimitAdTracking).Field("region", &DesktopDevice::Region);
}

void InstallSdkStandIns(JavaBridge& bridge) {
    const auto device = Engine::LoadOptionalConfig<DesktopDevice>("DesktopDevice");
    const Engine::Environment& folders = Engine::Service<Engine::Environment>();
    auto log = std::make_shared<EventLog>(folders.DataDir / EventLogFile);

    RegisterActivity(bridge);
    RegisterAndroidViews(bridge);
    RegisterDesktopAds(bridge);
    RegisterDevice(bridge,
                   std::make_shared<AdvertisingId>(folders.DataDir / AdvertisingIdFile, device.LimitAdTracking));
    RegisterAppStateNotifier(bridge);
    RegisterTracking(bridge, log, device.Region.empty() ? LocaleRegion() : device.Region);
    Engine::InstallService<SDK::AnalyticsService>(
        std::make_shared<FileAnalytics>(log, folders.DataDir / RemoteConfigFile));
}

}  // namespace Desktop
