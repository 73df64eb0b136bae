#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/services/JavaBridge.h"
#include "sdk/SdkTest.h"
#include "sdk/analytics/TrackUtils.h"
#include "sdk/base/SDKAndroidUtils.h"

namespace Testing {
namespace {

using SDK::AdFormat;
using SDK::LevelStatus;
using ::testing::ElementsAre;

/// A tracking SDK that keeps its calls, each as the method and its arguments' texts.
class TrackUtilsTest : public SdkTest {
protected:
    TrackUtilsTest() {
        Engine::JavaClass tracking;
        for (const char* method :
             {"trackGameLevelStart", "trackGameLevelSuccessful", "trackGameLevelFailed", "trackAdExposeRevenue"}) {
            // The method's name is captured by value because the loop variable changes, and the
            // fixture by pointer, so the rows land in its own list.
            tracking.Static(method, [this, method](Engine::JavaArgs args) {
                std::vector<std::string> call{method};
                for (const auto& argument : args) {
                    // Null has to be asked for first, since it has no text to convert. Whole
                    // numbers become text, and anything else is read as a string.
                    call.push_back(argument.IsNull()              ? "null"
                                   : argument.KindName() == "int" ? std::to_string(argument.As<int>())
                                                                  : argument.As<std::string>());
                }
                calls.push_back(call);
            });
        }
        Engine::Service<Engine::JavaBridge>().RegisterClass(std::string(SDK::TrackUtils::TrackClass), tracking);
        gaid = SDK::SDKAndroidUtils::GoogleAdvertisingId();
    }

    std::vector<std::vector<std::string>> calls;
    std::string gaid;
};

TEST_F(TrackUtilsTest, LevelsAreTrackedByStatusWithThePackageAndTheAdvertisingId) {
    SDK::TrackUtils::TrackGameLevel("7", LevelStatus::Start);
    SDK::TrackUtils::TrackGameLevel("7", LevelStatus::Successful);
    SDK::TrackUtils::TrackGameLevel("8", LevelStatus::Failed);
    SDK::TrackUtils::TrackGameLevel("9", static_cast<LevelStatus>(3));
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_THAT(calls[0], ElementsAre("trackGameLevelStart", "com.veylin.salon", gaid, "7"));
    EXPECT_EQ(calls[1][0], "trackGameLevelSuccessful");
    EXPECT_EQ(calls[2][0], "trackGameLevelFailed");
    // Take() also removes the lines it counts: three calls were logged, this takes one, and the
    // broader search below finds the remaining two.
    EXPECT_EQ(Logs.Take("SDKDebug: TrackUtils Method: trackGameLevelStart\tArgs: com.veylin.salon, " + gaid + ", 7"),
              1);
    EXPECT_EQ(Logs.Take("TrackUtils Method:"), 2) << "an unknown status calls nothing and logs nothing";
}

TEST_F(TrackUtilsTest, AdRevenueNamesItsFormatAndDefaultsTheCurrency) {
    // The empty currency is sent as "USD". The closing "None" in the row is not among these
    // arguments; the helper adds it.
    SDK::TrackUtils::TrackAdExposeRevenue(25, "", AdFormat::AppOpen, "Home");
    SDK::TrackUtils::TrackAdExposeRevenue(3, "EUR", static_cast<AdFormat>(7), "Odd");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_THAT(calls[0],
                ElementsAre("trackAdExposeRevenue", "com.veylin.salon", gaid, "25", "USD", "App Open", "Home", "None"));
    EXPECT_EQ(calls[1][4], "EUR");
    EXPECT_EQ(calls[1][5], "null") << "a format without a name is sent as null";
}

TEST_F(TrackUtilsTest, AnEmptyMethodCallsNothing) {
    SDK::TrackUtils::TrackUtilsCallStatic("", {1, "a"});
    EXPECT_TRUE(calls.empty());
    // A method that the Java class does not have throws, unlike the empty name above, which
    // returns quietly and drops its arguments.
    EXPECT_THROW(SDK::TrackUtils::TrackUtilsCallStatic("trackSomethingElse", {}), Engine::Error)
        << "a failure of the Java side reaches the caller";
}

}  // namespace
}  // namespace Testing
