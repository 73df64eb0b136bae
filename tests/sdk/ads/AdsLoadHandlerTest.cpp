/*
 * Checks the slot that keeps one ad of a kind loaded: when it asks for a load, and how it reacts
 * to the ad being loaded, closed or failed. The loader is a counter with an optional hook, so a
 * test sees each request and can make one fail or throw. The fixed retry delay of 3 seconds is
 * checked from both sides, at about 2.9 and 3.1.
 */
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/async/Scope.h"
#include "engine/base/Error.h"
#include "engine/base/Time.h"
#include "sdk/SdkTest.h"
#include "sdk/ads/AdsLoadHandler.h"

namespace Testing {
namespace {

using SDK::AdsLoadHandler;

class AdsLoadHandlerTest : public SdkTest {
protected:
    AdsLoadHandlerTest() : SdkTest(Facade::Left) {}

    int loads = 0;
    std::function<void()> onLoad;
    Engine::Scope work;
    // Declared last, so the counter, the hook and the scope exist before the slot and are
    // destroyed after it.
    AdsLoadHandler slot{"LoadRewardedAd",
                        [this] {
                            ++loads;
                            if (onLoad) onLoad();
                        },
                        work};
};

TEST_F(AdsLoadHandlerTest, LoadsOneFrameAfterItIsMadeAndKeepsOneRequestOutstanding) {
    EXPECT_EQ(loads, 0);
    Step();
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(slot.IsRequesting());
    EXPECT_EQ(Logs.Take("SDKDebug: <color=green>LoadRewardedAd</color>"), 1);

    // A close while the request is out asks for nothing more.
    slot.OnClosed();
    Step(3);
    EXPECT_EQ(loads, 1);

    // Only the answer ends the request; from then on a close leads to a new load, one frame later.
    slot.OnLoaded();
    EXPECT_FALSE(slot.IsRequesting());
    EXPECT_EQ(Logs.Take("LoadRewardedAd OnLoaded False RetryCount: 0 RetryDelay: 3"), 1);
    slot.OnClosed();
    EXPECT_EQ(Logs.Take("LoadRewardedAd OnClosed False RetryCount: 0 RetryDelay: 3"), 1);
    EXPECT_EQ(loads, 1);
    Step();
    EXPECT_EQ(loads, 2);
}

TEST_F(AdsLoadHandlerTest, AFailedLoadIsTriedAgainAfterTheDelayWithoutEndAndASuccessClearsTheCount) {
    Step();
    // The delay stays at 3 seconds however often the load fails; just the count rises. Before each
    // retry the loads equal the failures, after it they are one ahead.
    for (int failure = 1; failure <= 3; ++failure) {
        slot.OnFailed();
        EXPECT_EQ(Logs.Take(fmt::format("SDKDebug: <color=orange>LoadRewardedAd OnFailed False RetryCount: {} "
                                        "RetryDelay: 3</color>",
                                        failure)),
                  1);
        StepSeconds(2.9f);
        EXPECT_EQ(loads, failure) << "too early";
        StepSeconds(0.2f);
        EXPECT_EQ(loads, failure + 1);
    }
    slot.OnLoaded();
    EXPECT_EQ(slot.RetryCount(), 0);
    EXPECT_EQ(Logs.Take("LoadRewardedAd OnLoaded False RetryCount: 0"), 1);
}

TEST_F(AdsLoadHandlerTest, TheRetryCountsRealTimeSoAPausedGameStillRetries) {
    Step();
    // At scale 0 the game's time stands still, so a delay counted in it would not end.
    Engine::Time::SetScale(0);
    slot.OnFailed();
    StepSeconds(3.1f);
    EXPECT_EQ(loads, 2);
}

TEST_F(AdsLoadHandlerTest, AFailureThatSupersedesAPendingRetryLeavesOneRetry) {
    Step();
    slot.OnFailed();
    StepSeconds(1);
    // The first retry was due at 3 seconds, the second failure moves it to 4. The checks fall at
    // 3.5 and at 4.1.
    slot.OnFailed();
    EXPECT_EQ(Logs.Take("AdsLoadHandler.AsyncLoad Exception: "), 1);
    StepSeconds(2.5f);
    EXPECT_EQ(loads, 1) << "the first retry was cancelled";
    StepSeconds(0.6f);
    EXPECT_EQ(loads, 2);
    StepSeconds(10);
    EXPECT_EQ(loads, 2);
}

TEST_F(AdsLoadHandlerTest, ALoaderThatFailsAtOnceDuringARetryStillGetsTheNextRetry) {
    Step();
    // As the adapter does with a request that cannot even be made: it reports the failure from inside the load.
    onLoad = [this] { slot.OnFailed(); };
    slot.OnFailed();
    StepSeconds(3.1f);
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(Logs.Take("AdsLoadHandler.AsyncLoad Exception"), 0) << "the retry that ran is not superseded";
    StepSeconds(3.1f);
    EXPECT_EQ(loads, 3);
    // One failure reported by the test and one from inside each of the two retries.
    EXPECT_EQ(slot.RetryCount(), 3);
}

TEST_F(AdsLoadHandlerTest, ALoaderThatThrowsInARetryIsLogged) {
    Step();
    // Set after the first load has gone through, so the exception comes from the retry, where the
    // slot catches and logs it.
    onLoad = [] { throw Engine::Error("no network"); };
    slot.OnFailed();
    StepSeconds(3.1f);
    EXPECT_EQ(Logs.Take("SDKDebug: AdsLoadHandler.AsyncLoad Exception: no network"), 1);
}

}  // namespace
}  // namespace Testing
