/*
 * Checks that tracked events reach a plug-in only as often as their configured rules allow. The
 * fixture registers the plug-in's type, lays the rules into the launch settings and restarts, and
 * the tests then track events and read what the plug-in kept. What has already been sent is
 * remembered in the preferences, which outlive a restart.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/TypeBuilder.h"
#include "engine/services/Preferences.h"
#include "sdk/SdkTest.h"
#include "sdk/analytics/AppTrackEventUtils.h"
#include "sdk/base/LocalTime.h"
#include "sdk/base/SDKSettings.h"

namespace Testing {

/// A plug-in found by its type, as the real ones would be.
class RecordingTrackClient final : public SDK::AppTrackEventClient {
public:
    void Initialize() override { _initialized = true; }
    void TrackEvent(const SDK::AppTrackEvent& event) override { Events.push_back(event.EventName()); }
    bool IsInitialized() const { return _initialized; }

    std::vector<SDK::AppTrackEventName> Events;
};

namespace {

using SDK::AppTrackEventName;
using ::testing::ElementsAre;

class AppTrackEventUtilsTest : public SdkTest {
protected:
    AppTrackEventUtilsTest() {
        // The type and the rules have to be in place before Restart(), so that the new launch
        // finds them. Ad_click is left out of the rules on purpose.
        Engine::Types::Add<RecordingTrackClient>();
        Folders.Settings = {{"SDKSettings",
                             {{"appTrackEvents",
                               {{{"eventName", "Register"}, {"eventRule", "FirstOnce"}},
                                {{"eventName", "Ad_show"}, {"eventRule", "EveryTime"}},
                                {{"eventName", "Login"}, {"eventRule", "EveryDay"}},
                                {{"eventName", "Level_up"}, {"eventRule", "None"}}}}}}};
        Restart();
    }

    // Looks the client up anew on each call, because a restart replaces it. The cast is to a
    // reference, so a client of another type throws instead of giving null.
    static RecordingTrackClient& Plugin() {
        const auto& clients = SDK::AppTrackEventUtils::Clients();
        EXPECT_EQ(clients.size(), 1u);
        return dynamic_cast<RecordingTrackClient&>(*clients.at(0));
    }
};

TEST_F(AppTrackEventUtilsTest, EventsArePassedOnAsTheirRulesAllow) {
    using enum AppTrackEventName;
    // Of the eight calls four pass: Register once, Ad_show twice, Login once. Level_up has the
    // rule None and Ad_click has no rule.
    for (const AppTrackEventName name : {Register, Register, Ad_show, Ad_show, Login, Login, Level_up, Ad_click}) {
        SDK::AppTrackEventUtils::TrackEvent(name);
    }
    EXPECT_TRUE(Plugin().IsInitialized());
    EXPECT_THAT(Plugin().Events, ElementsAre(Register, Ad_show, Ad_show, Login));
    EXPECT_TRUE(Engine::Service<Engine::Preferences>().HasKey("Register"));
    EXPECT_EQ(Engine::Service<Engine::Preferences>().GetString("Login"), SDK::LocalTime::Format("%Y-%m-%d 00:00:00"));
    // Both calls for Register are logged although one was passed on, so the log does not tell what
    // the plug-in received.
    EXPECT_EQ(Logs.Take("SDKDebug: AppTrackEventClient TrackEvent Register "), 2);
    EXPECT_EQ(Logs.Take("Ad_click"), 0) << "an event without a rule is not even logged";

    Restart();
    SDK::AppTrackEventUtils::TrackEvent(Register);
    SDK::AppTrackEventUtils::TrackEvent(Login);
    EXPECT_TRUE(Plugin().Events.empty()) << "once per install, and once a day";
}

}  // namespace
}  // namespace Testing
