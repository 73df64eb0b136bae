#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/services/JavaBridge.h"
#include "sdk/SdkTest.h"
#include "sdk/base/AppStateEventNotifier.h"
#include "sdk/base/SDKAndroidUtils.h"

namespace Testing {
namespace {

using SDK::AppState;
using ::testing::ElementsAre;

/// A notifier that keeps what it is told and lets the test call its listener from the Java side's thread.
class AppStateEventClientTest : public SdkTest {
protected:
    AppStateEventClientTest() {
        Engine::Service<Engine::JavaBridge>().RegisterClass(
            std::string(SDK::AppStateNotifierClass),
            Engine::JavaClass()
                .Constructor([this](Engine::JavaArgs args) {
                    // The notifier is built with the activity first and the listener second. The
                    // listener is kept so that Report() can call it later; the returned integer
                    // merely stands for the Java object.
                    madeWithActivity = args[0].As<Engine::JavaObject>() == SDK::SDKAndroidUtils::Activity();
                    listener = args[1].As<Engine::JavaProxy>();
                    return std::make_shared<int>();
                })
                .Method("startListening",
                        [this](const Engine::JavaObject&, Engine::JavaArgs) { told.push_back("start"); })
                .Method("stopListening",
                        [this](const Engine::JavaObject&, Engine::JavaArgs) { told.push_back("stop"); }));
    }

    void Report(bool isBackground) {
        // The listener is copied into the work because that runs on another thread. Waiting
        // afterwards means the report has been made before the test goes on.
        Engine::Service<Engine::JavaBridge>().RunOnCallbackThread(
            [proxy = listener, isBackground] { proxy.Call("onAppStateChanged", isBackground); });
        WaitForJava();
    }

    bool madeWithActivity = false;
    Engine::JavaProxy listener;
    std::vector<std::string> told;
};

// Handlers are made from an object and a method, so one built anew from the same pair equals the
// registered one and can remove it.
struct Heard {
    void OnChanged(AppState state) { States.push_back(state); }
    std::vector<AppState> States;
};

TEST_F(AppStateEventClientTest, TheNotifierListensWhileAnyoneIsSubscribed) {
    SDK::AppStateEventClient client;
    EXPECT_TRUE(madeWithActivity);
    Heard first, second;
    client.AddAppStateChanged({&first, &Heard::OnChanged});
    client.AddAppStateChanged({&second, &Heard::OnChanged});
    // An empty handler does not count as a subscriber, so the removals below still reach none
    // after two.
    client.AddAppStateChanged(nullptr);
    EXPECT_THAT(told, ElementsAre("start"));

    client.RemoveAppStateChanged({&first, &Heard::OnChanged});
    EXPECT_THAT(told, ElementsAre("start"));
    client.RemoveAppStateChanged({&second, &Heard::OnChanged});
    client.RemoveAppStateChanged({&second, &Heard::OnChanged});
    EXPECT_THAT(told, ElementsAre("start", "stop", "stop")) << "each removal that leaves none stops it";
}

TEST_F(AppStateEventClientTest, ChangesReachTheHandlersOnTheMainThreadInTheNextFrame) {
    Heard heard;
    SDK::AppStateEventNotifier::AddAppStateChanged({&heard, &Heard::OnChanged});
    Report(true);
    // The report has arrived, yet the handler has heard nothing: it waits in the queue for the
    // frame.
    EXPECT_TRUE(heard.States.empty());
    Step();
    Report(false);
    Step();
    EXPECT_THAT(heard.States, ElementsAre(AppState::Background, AppState::Foreground));

    SDK::AppStateEventNotifier::RemoveAppStateChanged({&heard, &Heard::OnChanged});
    Report(true);
    Step();
    EXPECT_EQ(heard.States.size(), 2u) << "without handlers nothing is queued";
}

}  // namespace
}  // namespace Testing
