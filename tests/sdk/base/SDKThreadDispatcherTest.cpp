/*
 * Checks the queue that carries work from other threads to the main thread. Tests post functions
 * with RunOnMainThread() and call Step(), which drains the queue within a frame. They pin down the
 * order of the work, what happens when a piece of it posts more or throws, and what remains after
 * the engine quits.
 */
#include <atomic>
#include <map>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "sdk/SdkTest.h"
#include "sdk/base/SDKThreadDispatcher.h"

namespace Testing {
namespace {

using SDK::SDKThreadDispatcher;
using ::testing::ElementsAre;

class SDKThreadDispatcherTest : public SdkTest {};

TEST_F(SDKThreadDispatcherTest, WorkFromOtherThreadsRunsOnTheMainThreadInTheNextFrameInOrderPerThread) {
    const auto mainThread = std::this_thread::get_id();
    constexpr int threads = 4;
    constexpr int posts = 200;
    // Touched on the main thread only.
    std::map<int, std::vector<int>> ran;
    bool offMainThread = false;
    {
        // Leaving this block joins the threads, so all 800 posts are queued before the check that
        // nothing has run.
        std::vector<std::jthread> producers;
        for (int thread = 0; thread < threads; ++thread) {
            producers.emplace_back([&, thread] {
                for (int post = 0; post < posts; ++post) {
                    // The thread and post numbers are captured by value, as the loops that own
                    // them are over by the time the work runs.
                    SDKThreadDispatcher::RunOnMainThread([&, thread, post] {
                        offMainThread |= std::this_thread::get_id() != mainThread;
                        ran[thread].push_back(post);
                    });
                }
            });
        }
    }
    SDKThreadDispatcher::RunOnMainThread(nullptr);
    EXPECT_TRUE(ran.empty()) << "nothing runs before the frame";

    Step();

    EXPECT_FALSE(offMainThread);
    ASSERT_EQ(ran.size(), static_cast<std::size_t>(threads));
    // Order is promised within a thread only. How the four threads mix is left open, so each list
    // is checked by itself.
    for (const auto& [thread, order] : ran) {
        ASSERT_EQ(order.size(), static_cast<std::size_t>(posts)) << "thread " << thread;
        EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << "thread " << thread;
    }
}

TEST_F(SDKThreadDispatcherTest, WorkQueuedDuringTheDrainRunsInTheSameDrain) {
    std::vector<int> ran;
    SDKThreadDispatcher::RunOnMainThread([&] {
        ran.push_back(1);
        // This goes to the end of the queue, behind the 2 that is already waiting, and is still
        // reached by the running drain.
        SDKThreadDispatcher::RunOnMainThread([&] { ran.push_back(3); });
    });
    SDKThreadDispatcher::RunOnMainThread([&] { ran.push_back(2); });
    Step();
    EXPECT_THAT(ran, ElementsAre(1, 2, 3));
}

TEST_F(SDKThreadDispatcherTest, AFailureEndsTheFramesDrainAndTheRestRunsInTheNext) {
    std::vector<int> ran;
    SDKThreadDispatcher::RunOnMainThread([&] { ran.push_back(1); });
    // The exception is logged and does not leave Step(). The failed piece is gone from the queue,
    // while the 2 behind it stays and runs ahead of the 3 posted later.
    SDKThreadDispatcher::RunOnMainThread([] { throw std::runtime_error("the callback failed"); });
    SDKThreadDispatcher::RunOnMainThread([&] { ran.push_back(2); });
    Step();
    EXPECT_THAT(ran, ElementsAre(1));
    EXPECT_EQ(Logs.Take("the callback failed"), 1);
    SDKThreadDispatcher::RunOnMainThread([&] { ran.push_back(3); });
    Step();
    EXPECT_THAT(ran, ElementsAre(1, 2, 3));
}

TEST_F(SDKThreadDispatcherTest, TheDispatcherIsOneObjectKeptAcrossScenes) {
    SDKThreadDispatcher* dispatcher = SDKThreadDispatcher::Instance();
    ASSERT_NE(dispatcher, nullptr);
    // A second call keeps the existing object instead of making another.
    SDKThreadDispatcher::Initialize();
    EXPECT_EQ(SDKThreadDispatcher::Instance(), dispatcher);
    EXPECT_EQ(dispatcher->GetObject().Name(), "SDKThreadDispatcher");
    EXPECT_EQ(dispatcher->GetObject().GetScene()->Name(), "Persistent");
}

TEST_F(SDKThreadDispatcherTest, QuittingWithWorkInFlightIsCleanAndNothingReachesTheNextLaunch) {
    std::atomic<bool> stop = false;
    std::atomic<int> ranAfterRestart = 0;
    std::atomic<bool> isRestarted = false;
    // Keeps posting while the engine quits, so posts also arrive during and after the shutdown.
    std::jthread producer([&] {
        while (!stop) {
            SDKThreadDispatcher::RunOnMainThread([&] {
                if (isRestarted) ++ranAfterRestart;
            });
        }
    });
    Step(3);
    Quit();
    stop = true;
    producer.join();
    // Set once the producer has ended and before the new launch, so that whatever is counted can
    // only be work left over from the old queue.
    isRestarted = true;

    Restart();
    Step(2);
    EXPECT_EQ(ranAfterRestart, 0);
}

}  // namespace
}  // namespace Testing
