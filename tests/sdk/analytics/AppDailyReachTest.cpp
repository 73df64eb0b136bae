/*
 * Checks the component that counts a day's seconds of use towards the thresholds of 600 and 900.
 * The count and its day live in the preferences, so each test prepares or inherits them, creates
 * the component, lets time pass and reads what is still pending. Preferences have to be set before
 * Create(), because the component takes its starting count from them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/Preferences.h"
#include "sdk/SdkTest.h"
#include "sdk/analytics/AppDailyReach.h"
#include "sdk/base/LocalTime.h"

namespace Testing {
namespace {

using SDK::AppDailyReach;
using ::testing::ElementsAre;

class AppDailyReachTest : public SdkTest {
protected:
    static Engine::Preferences& Preferences() { return Engine::Service<Engine::Preferences>(); }

    static AppDailyReach& Create() {
        return Engine::SceneObject::Create("AppDailyReach").AddComponent<AppDailyReach>();
    }

    /// Real time passes without frames, as while the app is away.
    void PassHours(float hours) {
        // The pause has to come before the step, so that the hours pass as one jump, 86400 seconds
        // for a day, and not as time in use.
        Engine::Runtime::Current().SetPaused(true);
        Step(1, hours * 3600);
        Engine::Runtime::Current().SetPaused(false);
    }
};

TEST_F(AppDailyReachTest, TodaysCountGoesOnToTheLastThresholdAndStops) {
    // With 700 seconds already counted today the threshold of 600 lies behind, so 900 alone is
    // pending.
    Preferences().SetFloat(AppDailyReach::TimerKey, 700);
    Preferences().SetString(AppDailyReach::DaterKey, SDK::LocalTime::Format("%Y%m%d"));
    AppDailyReach& reach = Create();
    EXPECT_THAT(reach.PendingSeconds(), ElementsAre(900));
    EXPECT_EQ(reach.Timer(), 700);

    // Real time counts, not game time.
    Engine::Time::SetScale(0.5f);
    // Real time brings the count to 900 after 200 of these seconds; at half scale game time would
    // only reach 825.
    StepSeconds(250);
    EXPECT_TRUE(reach.PendingSeconds().empty());
    const float stopped = reach.Timer();
    EXPECT_GE(stopped, 900);
    EXPECT_LT(stopped, 901);
    StepSeconds(10);
    EXPECT_EQ(reach.Timer(), stopped);
    EXPECT_EQ(Preferences().GetFloat(AppDailyReach::TimerKey), stopped);
    EXPECT_EQ(Logs.Take("SDKDebug: AppDailyReach TimerSaved timer:"), 1);
}

TEST_F(AppDailyReachTest, ANewDayStartsFromNothingAndTheCountOutlivesTheLaunch) {
    AppDailyReach& first = Create();
    StepSeconds(30);
    EXPECT_THAT(first.PendingSeconds(), ElementsAre(600, 900));
    Engine::Runtime::Current().SetPaused(true);
    EXPECT_EQ(Logs.Take("SDKDebug: AppDailyReach OnApplicationPause TimerSaved"), 1);
    Engine::Runtime::Current().SetPaused(false);
    const std::string firstDay = first.Dater();
    // This second passes after the pause has saved. Finding about 31 and not 30 after the restart
    // shows that quitting saves too.
    StepSeconds(1);
    const float counted = first.Timer();
    EXPECT_NEAR(counted, 31, 0.1f);

    Restart();
    AppDailyReach& sameDay = Create();
    EXPECT_EQ(sameDay.Timer(), counted) << "the quit saved the count";
    EXPECT_THAT(sameDay.PendingSeconds(), ElementsAre(600, 900));

    PassHours(24);
    AppDailyReach& nextDay = Create();
    EXPECT_EQ(nextDay.Timer(), 0);
    EXPECT_THAT(nextDay.PendingSeconds(), ElementsAre(600, 900));
    EXPECT_NE(Preferences().GetString(AppDailyReach::DaterKey), firstDay);
}

}  // namespace
}  // namespace Testing
